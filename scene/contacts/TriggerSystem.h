#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/contacts/TriggerComp.h"

namespace Brolt::BroltEcsSceneIntegration {

/// Turns collected trigger contacts into events that last until its next update, so every system sees each one once.
/// While it is switched off, the events that are there stay and new contacts pile up.
class TriggerSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(triggers, triggerEnteredEvents, triggerExitEvents); }

    Filter<TriggerComp>* triggers = nullptr;
    Filter<TriggerEnteredEventComp>* triggerEnteredEvents = nullptr;
    Filter<TriggerExitEventComp>* triggerExitEvents = nullptr;
};

}  // namespace Brolt::BroltEcsSceneIntegration
