/*
 * Files handlers under numbers counted up from 1, finds them by number for removal, and raises
 * over a copy of the list.
 */
#include "ecs/MulticastEvent.h"

#include <utility>

namespace Brolt::Ecs {

MulticastEvent::Subscription MulticastEvent::Add(std::function<void()> handler) {
    const Subscription subscription{++subscriptionsMade};
    subscribers.push_back({subscription, std::move(handler)});
    return subscription;
}

void MulticastEvent::Remove(Subscription subscription) {
    std::erase_if(subscribers, [&](const Subscriber& subscriber) { return subscriber.subscription == subscription; });
}

void MulticastEvent::Raise() const {
    // The copy also keeps a handler's function object alive while it runs, even if it removes
    // itself.
    const std::vector<Subscriber> snapshot = subscribers;
    for (const Subscriber& subscriber : snapshot) subscriber.handler();
}

}  // namespace Brolt::Ecs
