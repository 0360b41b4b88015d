/*
 * Turns a collider's fields and its object's world scale into a ColliderShape, the value that
 * describes it to the simulation. Enabling a collider enters it in the shared PhysicsWorld and
 * disabling takes it out. Shapes compare by value, so a changed size, scale or mesh content shows
 * up as an unequal shape.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Hashes the raw bytes of the elements, so T must hold its data inline and without padding: a
// pointer would count by its address.
template <class T>
std::uint64_t Fingerprint(const std::vector<T>& values) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

}  // namespace

void Collider::Fields(FieldVisitor& field) {
    field("isTrigger", isTrigger);
    field("center", center);
}

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void BoxCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("size", size);
}

ColliderShape BoxCollider::Shape(Vector3 scale) const { return {ColliderShape::Kind::Box, glm::abs(size * scale)}; }

void SphereCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("radius", radius);
}

ColliderShape SphereCollider::Shape(Vector3 scale) const {
    const Vector3 size = glm::abs(scale * (2 * radius));
    // A sphere cannot stretch, so the widest axis wins: radius 0.5 at scale (1, -3, 2) gives 3 on
    // every axis.
    return {ColliderShape::Kind::Sphere, Vector3(std::max({size.x, size.y, size.z}))};
}

void CapsuleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("radius", radius);
    field("height", height);
    field("direction", direction);
}

void CapsuleCollider::OnValidate() {
    if (direction < 0 || direction > 2) throw std::invalid_argument("a capsule's direction is 0, 1 or 2");
}

ColliderShape CapsuleCollider::Shape(Vector3 scale) const {
    // Keeps the indexing below in range for a direction set without OnValidate.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 widths = glm::abs(scale * (2 * radius));
    Vector3 size(std::max(widths[(axis + 1) % 3], widths[(axis + 2) % 3]));
    // A capsule is at least as long as it is wide. Radius 0.5, height 2 and direction 1 at scale
    // (1, 2, 3) give a width of 3 and a length of 4, so (3, 4, 3).
    size[axis] = std::max(size[axis], std::abs(height * scale[axis]));
    return {ColliderShape::Kind::Capsule, size, axis};
}

void MeshCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("sharedMesh", sharedMesh);
}

ColliderShape MeshCollider::Shape(Vector3 scale) const {
    ColliderShape shape{.kind = ColliderShape::Kind::Mesh, .size = scale, .mesh = sharedMesh.get()};
    if (!sharedMesh) return shape;

    shape.meshFingerprint = Fingerprint(sharedMesh->Vertices());
    for (int i = 0; i < sharedMesh->SubMeshCount(); ++i) shape.meshFingerprint += Fingerprint(sharedMesh->Triangles(i));
    return shape;
}

}  // namespace Engine
