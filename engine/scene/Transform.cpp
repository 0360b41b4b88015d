/*
 * Holds a local pose and works out the world pose from it on demand. The setters of world values
 * convert into the parent's space and end in the local setters, which mark this transform and
 * those below it as stale; the next read of a world value recomputes it, parents first. Changes of
 * parent or order edit the sibling lists, which for roots live in SceneGraph.
 */
#include "engine/scene/Transform.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    localRotation = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vector3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (stale) Recompute();
    return localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the ancestors' poses from the root down, then this one in the reverse order of TRS:
    // position, rotation, scale. Working axis by axis instead of inverting the matrix keeps a zero
    // scale usable.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

std::uint32_t Transform::Version() const {
    if (stale) Recompute();
    return version;
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsChildOf(*this)) throw std::invalid_argument("a transform cannot go below itself");

    // Read before the parent changes, because afterwards these would be computed from the new one.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Siblings() looks at `parent`, so the same call gives the old list here and the new one after
    // the assignment.
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    Invalidate();
    OnParentChanged();

    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->LossyScale()) : scale);
    }
    // Last, so that the callbacks it runs meet the finished hierarchy and pose.
    SceneGraph::Instance().Refresh(GetSceneObject());
}

Transform& Transform::GetChild(int index) const { return *children.at(static_cast<std::size_t>(index)); }

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the erase, so it counts the others: among three others, index 10
    // becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

void Transform::NotifyChildren() {
    for (Transform* child : children) child->OnParentChanged();
}

std::vector<Transform*>& Transform::Siblings() const {
    if (!Id().Find()) throw std::logic_error("a destroyed object has no place in the hierarchy");
    return parent ? parent->children : SceneGraph::Instance().RootsOf(GetSceneObject());
}

void Transform::Invalidate() {
    // Below a stale transform the rest is stale already, as a child's recompute first freshens its
    // parent; the walk can stop here.
    if (stale) return;
    stale = true;
    for (Transform* child : children) child->Invalidate();
}

void Transform::Recompute() const {
    const Matrix4x4 local = TRS(localPosition, localRotation, localScale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
    stale = false;
    ++version;
}

}  // namespace Engine
