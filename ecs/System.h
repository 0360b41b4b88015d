#pragma once

#include <functional>
#include <utility>

#include "ecs/World.h"
#include "ecs/systems/CreateEvent.h"
#include "ecs/systems/Injector.h"

namespace Brolt::Ecs {

class SystemManager;

struct DelayedAction {
    float timer = 0;  // seconds left
    std::function<void()> action;
};

/// The base of all game logic. A `SystemManager` fills its fields and runs its passes.
class System {
public:
    /// Named here so that systems of any namespace can write `Fields(Injector& fill)`.
    using Injector = Ecs::Injector;

    int groupFlags = 0;
    /// The system's own switch. The three frame passes run only while it is active and not disabled.
    bool active = true;
    /// The switch of the system's groups; only the manager writes it.
    bool disabled = false;
    World* world = nullptr;
    DynamicArray<DelayedAction> callLaterActions;
    SystemManager* manager = nullptr;

    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    /// Runs when the world is destroyed, while its entities still exist.
    virtual void OnDestroy() {}

    /// Runs the action after `duration` seconds, just before this system's turn in `Update`, even if it is inactive or
    /// disabled. An action that throws stays queued.
    void CallLater(float duration, std::function<void()> action);

    /// See `SystemManager::SendEvent`.
    template <class T>
    void SendEvent(T t = T()) {
        QueueEvent(MakeCreateEvent(std::move(t)));
    }

protected:
    /// Lists the pointers to filters and shared objects that are to be filled before `Awake`: `fill(a, b, c)`.
    virtual void Fields(Injector&) {}

private:
    friend class SystemManager;

    void QueueEvent(CreateEvent createEvent);
    void CountDownCallLaterActions();
    void RunCallLaterAction(int i);
};

}  // namespace Brolt::Ecs
