#include "ecs/System.h"

#include <stdexcept>

#include "ecs/DTime.h"
#include "ecs/SystemManager.h"

namespace Brolt::Ecs {
namespace {

constexpr int InitialCallLaterActions = 8;

}  // namespace

System::System() : callLaterActions(InitialCallLaterActions) {}

System::~System() = default;

void System::CallLater(float duration, std::function<void()> action) {
    if (!action) throw std::invalid_argument("CallLater needs an action");
    callLaterActions.Add() = {duration, std::move(action)};
}

void System::QueueEvent(CreateEvent createEvent) {
    if (!manager) throw std::logic_error("A system sent an event before it was added to a manager");
    manager->createEvents.push_back(std::move(createEvent));
}

void System::CountDownCallLaterActions() {
    for (int i = 0; i < callLaterActions.numberOfItems;) {
        callLaterActions[i].timer -= DTime::deltaTime;
        if (callLaterActions[i].timer <= 0) {
            RunCallLaterAction(i);
            // The last entry moves into the hole, and is counted next.
            callLaterActions.RemoveLast();
            std::swap(callLaterActions[i], callLaterActions[callLaterActions.numberOfItems]);
        } else {
            ++i;
        }
    }
}

/// The action runs outside the queue, because it may queue others and so move the queue's storage.
void System::RunCallLaterAction(int i) {
    std::function<void()> action = std::exchange(callLaterActions[i].action, nullptr);
    try {
        action();
    } catch (...) {
        callLaterActions[i].action = std::move(action);
        throw;
    }
}

}  // namespace Brolt::Ecs
