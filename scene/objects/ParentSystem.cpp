/*
 * Places linked children from their parent's transform and a stored local offset, in four passes
 * split by kind of parent and by whether rotation follows. The ParentOf overloads let one template
 * serve both kinds of link.
 */
#include "scene/objects/ParentSystem.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace {

enum class Follow { Pose, PositionOnly };

Ref<Transform> ParentOf(const ParentComp& link) {
    // Null for a dead parent makes FollowParents destroy the child.
    return link.parentEntity.IsAlive() ? link.parentEntity.GetComponent<TransformComp>().transform : nullptr;
}

Ref<Transform> ParentOf(const ParentTransformComp& link) { return link.parentTransform; }

template <class Children>
void FollowParents(Children& children, Follow follow) {
    for (int i : children) {
        const auto& link = children.Get1(i);
        const Ref<Transform> parent = ParentOf(link);
        const Ref<Transform> child = children.Get2(i).transform;
        if (!parent || !child) {
            children.GetEntity(i).Destroy();
            continue;
        }

        child->SetPosition(parent->TransformPoint(link.localPosition));
        // A PositionOnly child keeps its own rotation, yet still circles a turning parent, as
        // TransformPoint applies the parent's rotation to the offset.
        if (follow == Follow::Pose) child->SetRotation(parent->Rotation() * link.localRotation);
    }
}

}  // namespace

void ParentUtils::CalculateLocal(const Transform& parent, const Transform& child, Vector3& localPos,
                                 Quaternion& localRotation) {
    localPos = parent.InverseTransformPoint(child.Position());
    // Undoes the product in FollowParents: parent * (Inverse(parent) * child) gives child again.
    localRotation = Inverse(parent.Rotation()) * child.Rotation();
}

void ParentSystem::Update() {
    FollowParents(*parentFilter, Follow::Pose);
    FollowParents(*parentTransformFilter, Follow::Pose);
    FollowParents(*parentNoRotFilter, Follow::PositionOnly);
    FollowParents(*parentTransformNoRotFilter, Follow::PositionOnly);
}

}  // namespace Brolt::BroltEcsSceneIntegration
