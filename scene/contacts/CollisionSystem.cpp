/*
 * Moves the contacts that each listener has gathered onto its entity as enter and exit events,
 * once those of the previous update are gone.
 */
#include "scene/contacts/CollisionSystem.h"

#include "scene/contacts/ContactEvents.h"

namespace Brolt::BroltEcsSceneIntegration::Systems {

void CollisionSystem::Update() {
    // Removal has to come first: done after publishing, it would take away the new events before
    // another system could see them.
    ContactEvents::RemoveAll(*enterEvents);
    ContactEvents::RemoveAll(*exitEvents);

    for (int i : *listeners) {
        auto* listener = listeners->Get1(i).listenerMono.Get();
        if (!listener) continue;  // its object went with a parent

        const Entity entity = listeners->GetEntity(i);
        ContactEvents::Publish<OnCollisionEnterEventComp>(entity, &OnCollisionEnterEventComp::collisions,
                                                          listener->onCollisionEnter);
        ContactEvents::Publish<OnCollisionExitEventComp>(entity, &OnCollisionExitEventComp::collisions,
                                                         listener->onCollisionExit);
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
