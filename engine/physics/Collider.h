#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Mesh;

/// What a collider is to the simulation: its sizes in world units, about its own axes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vector3 size;  ///< The box around it; for a mesh, its scale.
    int axis = 1;  ///< Of a capsule.
    const Mesh* mesh = nullptr;
    std::uint64_t meshFingerprint = 0;  ///< Changes with its triangles.

    bool operator==(const ColliderShape&) const = default;
};

/// A volume that queries find and that makes contacts. It belongs to the nearest rigid body on or above its object.
///
/// Two colliders make a contact only if one of them belongs to a rigid body and their layers meet.
class Collider : public Behaviour {
public:
    /// A trigger reports what enters it and holds nothing back.
    bool isTrigger = false;
    Vector3 center;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// For an object of this world scale.
    virtual ColliderShape Shape(Vector3 scale) const = 0;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1, 1, 1};

    void Fields(FieldVisitor& field) override;
    ColliderShape Shape(Vector3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void Fields(FieldVisitor& field) override;
    ColliderShape Shape(Vector3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   ///< From tip to tip.
    int direction = 1;  ///< The long axis: 0 is x, 1 is y, 2 is z.

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    ColliderShape Shape(Vector3 scale) const override;
};

/// A mesh's surface. It has no inside, so it cannot carry a body, and two of them never touch.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;

    void Fields(FieldVisitor& field) override;
    ColliderShape Shape(Vector3 scale) const override;
};

/// The report of a contact between solid colliders.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vector3 point;
    Vector3 normal;  ///< Away from the other collider.
};

}  // namespace Engine
