/*
 * Connects solid contacts to an entity: binding adds a listener and stores it in the entity's
 * component, whose reset destroys it again. The child behaviour keeps nothing itself and drops
 * contacts once its listener is gone.
 */
#include "scene/contacts/CollisionListenerComp.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

void CollisionListenerChildMono::OnCollisionEnter(const Collision& collision) {
    if (triggerMono) triggerMono->OnCollisionEnter(collision);
}

void CollisionListenerChildMono::OnCollisionExit(const Collision& collision) {
    if (triggerMono) triggerMono->OnCollisionExit(collision);
}

void CollisionListenerComp::CustomReset(CollisionListenerComp& comp) {
    // Only the listener goes, not its object, so a pooled object does not gather another with
    // every use.
    if (comp.listenerMono) Scene::Destroy(*comp.listenerMono);
    comp.listenerMono = nullptr;
}

}  // namespace Components

namespace SerializedComponents {

void CollisionListenerSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("rigidBody", rigidBody);
}

void CollisionListenerSerialized::OnValidate() {
    if (!rigidBody) rigidBody = GetSceneObject().GetComponentInChildren<Rigidbody>();
    if (!rigidBody) throw std::invalid_argument("a collision listener needs a rigid body");
}

void CollisionListenerSerialized::AddComponent(Entity entity, World&) {
    // The listener sits on the body's object, which may be below this one, while the component
    // goes to the entity being bound.
    CollisionListenerMono& listener = rigidBody->GetSceneObject().AddComponent<CollisionListenerMono>();
    entity.AddComponent<CollisionListenerComp>().listenerMono = listener;
}

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
