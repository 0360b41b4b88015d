/*
 * Holds a mesh's lists in main memory and copies them to the device when `Buffers` is asked for.
 * Whatever alters a list sets `changed`, which `Buffers` clears after the upload; a new mutator
 * must set it too, or the device keeps the old data. The bounds are worked out anew whenever
 * vertices change. Vertices go in before triangles, as `SetTriangles` checks indices against them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/math/NormalMatrix.h"
#include "engine/render/internal/MeshBuffers.h"

namespace Engine {
namespace {

/// Safe when `values` is a view of `list` itself.
template <class T>
void Assign(std::vector<T>& list, std::span<const T> values) {
    // The new list is complete before the old storage is released.
    list = std::vector<T>(values.begin(), values.end());
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    // Starting from a point rather than from zero keeps the origin out: x values 2 and 4 give 2 to
    // 4, not 0 to 4.
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::FromMinMax(min, max);
}

/// Unlike `Normalized`, this serves the tiny cross products of tiny triangles too.
Vector3 UnitOrUp(Vector3 v) { return Magnitude(v) > 0 ? v / Magnitude(v) : Axis::Up; }

/// Pads `list` to `count` values and adds `other`, padded to `otherCount`.
template <class T>
void Join(std::vector<T>& list, std::size_t count, const std::vector<T>& other, std::size_t otherCount, T padding) {
    // Lines the new values up with the vertices: one value for a count of 3 gets two paddings, and
    // a list that is too long is cut.
    list.resize(count, padding);
    list.insert(list.end(), other.begin(), other.end());
    list.resize(count + otherCount, padding);
}

}  // namespace

Mesh Mesh::UnitQuad() {
    Mesh quad;
    quad.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    quad.normals.assign(quad.vertices.size(), Axis::Back);
    quad.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.subMeshes = {{0, 1, 2, 0, 2, 3}};
    // The lists are filled without the setters, so the bounds must be set by hand.
    quad.bounds = BoundsOf(quad.vertices);
    return quad;
}

// Throws `std::out_of_range` for a sub-mesh that does not exist.
const std::vector<int>& Mesh::Triangles(int subMesh) const { return subMeshes.at(subMesh); }

void Mesh::SetVertices(std::span<const Vector3> values) {
    Assign(vertices, values);
    bounds = BoundsOf(vertices);
    changed = true;
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    Assign(normals, values);
    changed = true;
}

void Mesh::SetUvs(std::span<const Vector2> values) {
    Assign(uvs, values);
    changed = true;
}

void Mesh::SetVertexColors(std::span<const Color> values) {
    Assign(colors, values);
    changed = true;
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> values) {
    // Checked before anything is stored, so a refused call leaves the mesh as it was. Bone 31
    // passes, 32 throws.
    if (std::ranges::any_of(values, [](const BoneWeight& skin) { return std::ranges::max(skin.bones) >= MaxBones; })) {
        throw std::out_of_range("a mesh has at most " + std::to_string(MaxBones) + " bones");
    }
    Assign(boneWeights, values);
    changed = true;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0 || indices.size() % 3 != 0) throw std::invalid_argument("not the triangles of a sub-mesh");
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::out_of_range("a triangle uses a vertex that the mesh does not have");
    }
    // Sub-mesh 2 on a fresh mesh makes three, with number 1 left empty.
    if (subMesh >= SubMeshCount()) subMeshes.resize(subMesh + 1);
    Assign(subMeshes[subMesh], indices);
    changed = true;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    boneWeights.clear();
    // One empty sub-mesh has to remain, as `Append` adds to the first.
    subMeshes.assign(1, {});
    bounds = {};
    changed = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (const std::vector<int>& indices : subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // `at` throws if the vertices have since become fewer than the indices need. As
            // `normals` has the same size, these reads also cover the unchecked writes below.
            const Vector3 corner = vertices.at(indices[i]);
            // Left at its own length, twice the triangle's area, so that larger triangles weigh
            // more in the sum.
            const Vector3 normal = Cross(vertices.at(indices[i + 1]) - corner, vertices.at(indices[i + 2]) - corner);
            for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += normal;
        }
    }
    // A vertex without triangles has a zero sum and gets the upward normal.
    for (Vector3& normal : normals) normal = UnitOrUp(normal);
    changed = true;
}

// Takes over all vertices of `other`, even those the chosen sub-mesh does not use, so appending
// two of its sub-meshes adds them twice.
void Mesh::Append(const Mesh& other, const Matrix4x4& matrix, int subMesh, Color tint) {
    if (&other == this) throw std::invalid_argument("a mesh cannot be appended to itself");
    // Fetched first, so a missing sub-mesh throws before this mesh is touched.
    const std::vector<int>& indices = other.Triangles(subMesh);
    const std::size_t first = vertices.size();
    const std::size_t added = other.vertices.size();
    Join(vertices, first, other.vertices, added, {});
    Join(normals, first, other.normals, added, Axis::Up);
    Join(uvs, first, other.uvs, added, {});
    Join(colors, first, other.colors, added, Colors::White);
    // If neither mesh has weights the list stays empty, and no vertex pays for them.
    if (!boneWeights.empty() || !other.boneWeights.empty()) Join(boneWeights, first, other.boneWeights, added, {});

    // Under uneven scaling the vertices' own matrix would tilt normals off their surfaces.
    const Matrix4x4 forNormals = NormalMatrix(matrix);
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i] = MultiplyPoint(matrix, vertices[i]);
        normals[i] = UnitOrUp(MultiplyVector(forNormals, normals[i]));
        colors[i] = colors[i] * tint;
    }

    std::vector<int>& triangles = subMeshes.front();
    // With 4 vertices already here, index 2 of `other` becomes 6.
    for (const int index : indices) triangles.push_back(static_cast<int>(first) + index);
    // Mirroring turns triangles inside out. Reversing the new run restores the winding: 0 1 2 3 4
    // 5 becomes 5 4 3 2 1 0.
    if (IsMirrored(matrix)) std::reverse(triangles.end() - std::ssize(indices), triangles.end());
    bounds = BoundsOf(vertices);
    changed = true;
}

MeshBuffers& Mesh::Buffers() const {
    // A changed mesh leaves buffers that its copies still share and starts its own, so the copies
    // keep their data. An unchanged copy goes on sharing without an upload.
    if (!buffers || !buffers->IsAlive() || (changed && buffers.use_count() > 1)) {
        buffers = std::make_shared<MeshBuffers>();
        // New buffers are empty, so they need the upload even if no list has changed.
        changed = true;
    }
    if (changed) buffers->Upload(*this);
    changed = false;
    return *buffers;
}

}  // namespace Engine
