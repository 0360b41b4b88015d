/*
 * Applies the blended layers to the scene. The constructor looks up each target's transform and
 * records its rest pose; `Pose` then has the layers blend their offsets into one buffer, in order,
 * and sets every surviving transform to rest plus offset. `bones`, `pose` and the controller's
 * targets share one index.
 */
#include "engine/animation/AnimationRig.h"

#include <stdexcept>

#include "engine/animation/AnimationLayerPlayer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Vector3 Place(Transform& transform) {
    const RectTransform* rect = transform.AsRect();
    return rect ? Vector3{rect->AnchoredPosition(), 0} : transform.LocalPosition();
}

void SetPlace(Transform& transform, Vector3 place) {
    if (RectTransform* rect = transform.AsRect()) {
        rect->SetAnchoredPosition(place);
    } else {
        transform.SetLocalPosition(place);
    }
}

}  // namespace

AnimationRig::AnimationRig(const AnimatorController& controller, Transform& root) {
    for (const AnimatorController::Target& target : controller.Targets()) {
        Transform* found = target.name == "." ? &root : Find(root, target.name);
        if (!found) throw std::invalid_argument("there is no object " + target.name + " below the animator");
        // The bone keeps a pointer to the controller's target, so the controller must outlive the
        // rig.
        bones.push_back({found, &target, Place(*found), found->LocalRotation(), found->LocalScale()});
    }
}

Transform* AnimationRig::Find(const Transform& root, std::string_view name) {
    // A child's whole subtree is searched before its next sibling. The root itself is not tested.
    for (Transform* child : root.Children()) {
        if (child->GetSceneObject().name == name) return child;
        if (Transform* below = Find(*child, name)) return below;
    }
    return nullptr;
}

void AnimationRig::Pose(std::span<AnimationLayerPlayer> layers) {
    // Back to no offset, so that nothing remains of the last call where no layer writes.
    pose.assign(bones.size(), {});
    for (AnimationLayerPlayer& layer : layers) layer.BlendInto(pose);

    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Transform* transform = bone.transform.Get();
        if (!transform) continue;
        // Built on the stored rest pose and not on the present one, so calls do not add up: a rest
        // scale of 2 with an offset of 1.5 gives 3 each time. Parts that the target does not move
        // keep what other code set.
        if (bone.moves->position) SetPlace(*transform, bone.position + pose[i].position);
        if (bone.moves->rotation) transform->SetLocalRotation(bone.rotation * pose[i].rotation);
        if (bone.moves->scale) transform->SetLocalScale(bone.scale * pose[i].scale);
    }
}

}  // namespace Engine
