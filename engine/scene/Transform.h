#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

/// An object's pose and its place in the hierarchy. Values are in world space unless they are called local.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    /// The product of the local scales: exact only while no scaled parent has a turned child.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// Moves along the transform's own axes.
    void Translate(Vector3 movement) { SetPosition(Position() + Rotation() * movement); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4x4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Differs from every earlier answer when the world pose has changed since.
    std::uint32_t Version() const;

    Ref<Transform> Parent() const { return parent; }
    Transform& Root() { return parent ? parent->Root() : *this; }
    /// A null parent makes it a root of the scene. Throws std::invalid_argument for a parent below itself.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// Do not change the hierarchy while walking this.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws std::out_of_range.
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Null unless this is the transform of a UI object.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    /// The parent, or the parent's rectangle, has changed.
    virtual void OnParentChanged() {}
    void NotifyChildren();

private:
    friend class SceneGraph;

    std::vector<Transform*>& Siblings() const;
    void Invalidate();
    void Recompute() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    // The world pose is worked out on demand. Below a stale transform all are stale.
    mutable Matrix4x4 localToWorld;
    mutable Quaternion worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace Engine
