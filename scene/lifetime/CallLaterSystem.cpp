/*
 * Counts down the timers of waiting entities, then runs a due entity's action and takes the
 * component off it.
 */
#include "scene/lifetime/CallLaterSystem.h"

#include <utility>

#include "ecs/DTime.h"

namespace Brolt::BroltEcsSceneIntegration::Systems {

void CallLaterSystem::Update() {
    for (int i : *callLaterFilter) {
        const Entity entity = callLaterFilter->GetEntity(i);
        if (!entity.IsAlive() || !entity.HasComponent<CallLaterComp>()) continue;  // ended by an earlier row's action

        CallLaterComp& comp = entity.GetComponent<CallLaterComp>();
        // The timer is tested before it is lowered, so the update that brings it to 0 or below
        // leaves the action to the next one.
        if (comp.timer > 0) {
            comp.timer -= DTime::deltaTime;
            continue;
        }

        const std::function<void(Entity)> action = std::exchange(comp.action, nullptr);  // it may grow the pool
        if (action) action(entity);
        if (entity.IsAlive()) entity.RemoveComponent<CallLaterComp>();
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
