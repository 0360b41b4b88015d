#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "ecs/System.h"

namespace Brolt::Ecs {

/// Owns one world's systems and runs their passes, always in list order.
/// An exception that leaves a system ends the pass there and reaches its caller.
class SystemManager {
public:
    using CreateEvent = Ecs::CreateEvent;

    explicit SystemManager(World& world);
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;
    ~SystemManager();

    const std::vector<std::unique_ptr<System>>& Systems() const { return systems; }

    /// Adding a system during a pass ends that pass with std::logic_error.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system, int systemGroupFlags = 0) {
        return InsertSystem(std::move(system), NumberOfSystems(), systemGroupFlags);
    }
    template <class T>
    T& AddSystem(int systemGroupFlags = 0) {
        return static_cast<T&>(Insert(std::unique_ptr<System>(new T()), NumberOfSystems(), systemGroupFlags));
    }
    template <class T>
    T& InsertSystem(std::unique_ptr<T> system, int idx, int systemGroupFlags = 0) {
        return static_cast<T&>(Insert(std::move(system), idx, systemGroupFlags));
    }

    /// Offers an object, under the type T, to the fields that `Awake` fills. The caller keeps it alive.
    /// A second object under the same T throws std::invalid_argument.
    template <class T>
    void Inject(T* o) {
        Register(Injection(o, nullptr));
    }
    /// The same, but the manager keeps the object alive.
    template <class T>
    void Inject(const std::shared_ptr<T>& o) {
        Register(Injection(o.get(), o));
    }

    /// These switch every system whose `groupFlags` share a bit with the mask.
    void EnableSystems(int singleFlag);
    void DisableSystems(int systemGroupFlags);

    /// An entity that carries `t` exists from the start of the next `Update` to the start of the one after it.
    template <class T>
    void SendEvent(T t = T()) {
        createEvents.push_back(MakeCreateEvent(std::move(t)));
    }

    /// Fills the fields of all systems before it wakes the first. `Awake` and `Start` also reach systems that are off.
    void Awake();
    void Start();
    void Update();
    void FixedUpdate();
    void LateUpdate();

private:
    friend class System;

    int NumberOfSystems() const { return static_cast<int>(systems.size()); }
    System& Insert(std::unique_ptr<System> system, int idx, int systemGroupFlags);
    void Register(Injection injection);
    void SetDisabled(int systemGroupFlags, bool disabled);
    void HandleInjections();
    void ReplaceEventEntities();
    void OnDestroy();

    template <class Visit>
    void ForEachSystem(Visit visit);

    World& world;
    std::vector<Injection> injections;  // declared before the systems, which point into it to their end
    std::vector<std::unique_ptr<System>> systems;
    std::deque<CreateEvent> createEvents;  // sent since the last Update
    std::vector<Entity> eventEntities;     // made by the last Update
    /// The world's handler watches this, so that the world and the manager may go in either order.
    std::shared_ptr<SystemManager*> lifeline;
};

}  // namespace Brolt::Ecs
