/*
 * Gives an entity a reference to its animator and, on request, a relay for the animator's IK
 * callback. Validation fills in a missing animator, and AddComponent later hands it to the entity.
 */
#include "scene/objects/AnimatorComp.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Brolt::BroltEcsSceneIntegration {

void IKListenerMono::OnAnimatorIK(int layer) {
    // Going by index and reading the size each round keeps the loop valid when a listener appends
    // to the vector; those added run in this same pass.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (const IKListener listener = listeners[i]) listener(layer);  // a copy, as it may add listeners
    }
}

void AnimatorSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("animator", animator);
    field("listenIk", listenIk);
}

void AnimatorSerialized::OnValidate() {
    if (!animator) animator = GetSceneObject().GetComponentInChildren<Animator>();
}

void AnimatorSerialized::AddComponent(Entity entity, World&) {
    if (!animator) {
        Log::Error("Please attach an animator to , " + GetSceneObject().name + "'s view");
        return;
    }

    AnimatorComp& comp = entity.AddComponent<AnimatorComp>();
    comp.animator = animator;
    if (listenIk) comp.ikListener = animator->GetSceneObject().AddComponent<IKListenerMono>();
}

}  // namespace Brolt::BroltEcsSceneIntegration
