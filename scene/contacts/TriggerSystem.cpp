/*
 * Takes the previous update's trigger events off their entities, then publishes what each listener
 * has collected since.
 */
#include "scene/contacts/TriggerSystem.h"

#include "scene/contacts/ContactEvents.h"

namespace Brolt::BroltEcsSceneIntegration {

void TriggerSystem::Update() {
    ContactEvents::RemoveAll(*triggerEnteredEvents);
    ContactEvents::RemoveAll(*triggerExitEvents);

    for (int i : *triggers) {
        auto* listener = triggers->Get1(i).triggerMono.Get();
        if (!listener) continue;  // its object went with a parent

        const Entity entity = triggers->GetEntity(i);
        // Publishing also empties the listener's list. A collider that entered and left between
        // two updates gives the entity both events at once.
        ContactEvents::Publish<TriggerEnteredEventComp>(entity, &TriggerEnteredEventComp::colliders,
                                                        listener->enteredColliders);
        ContactEvents::Publish<TriggerExitEventComp>(entity, &TriggerExitEventComp::colliders,
                                                     listener->exitedColliders);
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration
