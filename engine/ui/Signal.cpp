/*
 * Keeps listeners in the order of adding, with ids that count up from 1, and calls them from a
 * snapshot. Listeners whose owner is gone are erased only when the signal is next invoked.
 */
#include "engine/ui/Signal.h"

#include <algorithm>

namespace Engine {

Signal::ListenerId Signal::AddListener(Ref<Object> owner, std::function<void()> action) {
    listeners.push_back({++lastId, owner, std::move(action)});
    return lastId;
}

void Signal::RemoveListener(ListenerId id) {
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

void Signal::Invoke() {
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });

    // A copy, because a listener may add and remove others.
    for (const Listener& listener : std::vector(listeners)) {
        const auto isIt = [&](const Listener& other) { return other.id == listener.id; };
        // The live list is searched again before each call, so a listener removed earlier in this
        // round stays silent. One added during the round waits for the next.
        if (listener.owner && std::any_of(listeners.begin(), listeners.end(), isIt)) listener.action();
    }
}

}  // namespace Engine
