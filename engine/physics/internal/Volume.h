#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/BulletMath.h"

class btCollisionShape;

namespace Engine {

/// A shape at a place in the world, and the geometric tests on it.
class Volume {
public:
    bool HasShape(const ColliderShape& value) const { return description == value; }
    /// The pose must be set after this.
    void SetShape(const ColliderShape& value);
    void SetPose(Vector3 position, Quaternion rotation);

    /// Null for a mesh without triangles, which nothing touches.
    const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }
    const btTransform& Pose() const { return pose; }
    Vector3 Position() const { return FromBullet(pose.getOrigin()); }

    /// Takes a ray of unit direction. The hit names no collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    /// When this volume first touched the other while it came to its pose by `motion`: from 0 at the start of the
    /// motion to 1 at its end.
    std::optional<float> FirstTouch(const Volume& other, Vector3 motion = {}) const;

private:
    std::optional<float> FirstTouchOfMesh(const Volume& mesh, const btVector3& motion) const;

    std::optional<ColliderShape> description;
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
};

}  // namespace Engine
