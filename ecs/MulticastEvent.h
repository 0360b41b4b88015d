#pragma once

#include <functional>
#include <vector>

namespace Brolt::Ecs {

/// Handlers that run in the order in which they subscribed.
class MulticastEvent {
public:
    enum class Subscription {};

    Subscription Add(std::function<void()> handler);
    /// Does nothing if the subscription has already ended.
    void Remove(Subscription subscription);
    /// Handlers may add and remove others; that counts from the next raising on.
    void Raise() const;

private:
    struct Subscriber {
        Subscription subscription;
        std::function<void()> handler;
    };

    std::vector<Subscriber> subscribers;
    int subscriptionsMade = 0;
};

}  // namespace Brolt::Ecs
