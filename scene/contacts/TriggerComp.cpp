#include "scene/contacts/TriggerComp.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

void TriggerMono::OnTriggerEnter(Collider& other) {
    if (Enabled()) enteredColliders.emplace_back(other);
}

void TriggerMono::OnTriggerExit(Collider& other) {
    if (Enabled()) exitedColliders.emplace_back(other);
}

void TriggerChildMono::OnTriggerEnter(Collider& other) {
    if (triggerMono) triggerMono->OnTriggerEnter(other);
}

void TriggerChildMono::OnTriggerExit(Collider& other) {
    if (triggerMono) triggerMono->OnTriggerExit(other);
}

void TriggerComp::CustomReset(TriggerComp& comp) {
    if (comp.triggerMono) Scene::Destroy(*comp.triggerMono);
    comp.triggerMono = nullptr;
}

}  // namespace Components

namespace SerializedComponents {

namespace {

/// A forwarder hears all colliders of its object, so a second one would report each contact twice. One that has lost
/// its listener serves again, or a pooled object would gain another with every use.
TriggerChildMono& ForwarderOn(SceneObject& object, const TriggerMono& listener) {
    for (const Ref<TriggerChildMono>& forwarder : object.GetComponents<TriggerChildMono>()) {
        if (!forwarder->triggerMono || forwarder->triggerMono.Get() == &listener) return *forwarder;
    }
    return object.AddComponent<TriggerChildMono>();
}

}  // namespace

void TriggerSerialized::AddComponent(Entity entity, World&) {
    SceneObject& object = GetSceneObject();
    TriggerMono& listener = object.AddComponent<TriggerMono>();
    entity.AddComponent<TriggerComp>().triggerMono = listener;

    if (object.GetComponent<Rigidbody>()) return;  // a body hears of its children's contacts by itself

    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        SceneObject& holder = collider->GetSceneObject();
        if (collider->isTrigger && &holder != &object) ForwarderOn(holder, listener).triggerMono = listener;
    }
}

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
