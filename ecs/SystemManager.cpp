/*
 * Holds the systems in one ordered list and sends every pass through `ForEachSystem`. `Awake`
 * fills the systems' fields from the registered injections, so objects must be injected before it.
 * `Update` first swaps the previous event entities for those queued since, then gives each system
 * its delayed actions and its turn. The world's `OnDestroy` event triggers the last pass.
 */
#include "ecs/SystemManager.h"

#include <stdexcept>
#include <string>

namespace Brolt::Ecs {
namespace {

bool IsRunning(const System& system) { return system.active && !system.disabled; }

}  // namespace

SystemManager::SystemManager(World& world) : world(world), lifeline(std::make_shared<SystemManager*>(this)) {
    // The handler stays in the world's list after the manager is gone; `lock` then gives null and
    // it does nothing.
    world.OnDestroy.Add([watched = std::weak_ptr(lifeline)] {
        if (const auto manager = watched.lock()) (*manager)->OnDestroy();
    });
}

SystemManager::~SystemManager() = default;

template <class Visit>
void SystemManager::ForEachSystem(Visit visit) {
    const int count = NumberOfSystems();
    for (int i = 0; i < count; ++i) {
        visit(*systems[i]);
        // An insertion shifts the list under the index: one at 0 during turn 1 would give the same
        // system turn 2 as well.
        if (NumberOfSystems() != count) throw std::logic_error("A system was added during a pass over the systems");
    }
}

void SystemManager::EnableSystems(int singleFlag) { SetDisabled(singleFlag, false); }

void SystemManager::DisableSystems(int systemGroupFlags) { SetDisabled(systemGroupFlags, true); }

void SystemManager::Awake() {
    // Fields are filled only here, so a system added later keeps its initial pointers unless
    // `Awake` runs again.
    HandleInjections();
    ForEachSystem([](System& system) { system.Awake(); });
}

void SystemManager::Start() {
    ForEachSystem([](System& system) { system.Start(); });
}

void SystemManager::Update() {
    // Runs before any system's turn, so an event sent during this pass reaches all systems in the
    // next one, wherever the sender stands in the list.
    ReplaceEventEntities();
    ForEachSystem([](System& system) {
        system.CountDownCallLaterActions();
        if (IsRunning(system)) system.Update();
    });
}

void SystemManager::FixedUpdate() {
    ForEachSystem([](System& system) {
        if (IsRunning(system)) system.FixedUpdate();
    });
}

void SystemManager::LateUpdate() {
    ForEachSystem([](System& system) {
        if (IsRunning(system)) system.LateUpdate();
    });
}

System& SystemManager::Insert(std::unique_ptr<System> system, int idx, int systemGroupFlags) {
    if (!system) throw std::invalid_argument("There is no system to add");
    // One more than the count, because an index equal to the count appends.
    CheckIndex(idx, NumberOfSystems() + 1);

    system->manager = this;
    system->world = &world;
    system->groupFlags = systemGroupFlags;
    return **systems.insert(systems.begin() + idx, std::move(system));
}

void SystemManager::Register(Injection injection) {
    for (const Injection& earlier : injections) {
        if (earlier.Type() == injection.Type()) {
            throw std::invalid_argument(std::string("An object is already injected as ") + earlier.Type().name());
        }
    }
    injections.push_back(std::move(injection));
}

void SystemManager::SetDisabled(int systemGroupFlags, bool disabled) {
    ForEachSystem([&](System& system) {
        // Flags 6 and mask 2 share a bit, so that system is switched; flags of 0, the default,
        // match no mask.
        if ((system.groupFlags & systemGroupFlags) != 0) system.disabled = disabled;
    });
}

void SystemManager::HandleInjections() {
    Injector fill(world, injections);
    ForEachSystem([&](System& system) { system.Fields(fill); });
}

void SystemManager::ReplaceEventEntities() {
    // A system may have destroyed an event entity already; the stale handle then does nothing
    // here.
    for (const Entity& entity : eventEntities) entity.Destroy();
    eventEntities.clear();

    // Each leaves the queue before it runs, so that a create hook that throws cannot cause an event to be made twice.
    while (!createEvents.empty()) {
        const CreateEvent create = std::move(createEvents.front());
        createEvents.pop_front();
        eventEntities.push_back(create(world));
    }
}

void SystemManager::OnDestroy() {
    ForEachSystem([](System& system) { system.OnDestroy(); });
}

}  // namespace Brolt::Ecs
