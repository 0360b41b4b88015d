/*
 * Turns gathered solid contacts into enter and exit events that last until the next update.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/contacts/CollisionListenerComp.h"

namespace Brolt::BroltEcsSceneIntegration::Systems {

/// Does for solid contacts what `TriggerSystem` does for triggers.
class CollisionSystem final : public System {
public:
    void Update() override;

private:
    // The filters stay null until they are filled through here, so `Update` must not run before
    // that.
    void Fields(Injector& fill) override { fill(listeners, enterEvents, exitEvents); }

    Filter<CollisionListenerComp>* listeners = nullptr;
    Filter<OnCollisionEnterEventComp>* enterEvents = nullptr;
    Filter<OnCollisionExitEventComp>* exitEvents = nullptr;
};

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
