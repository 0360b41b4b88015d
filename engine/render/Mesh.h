#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

class MeshBuffers;

/// The bones that move one vertex. The weights sum to 1.
struct BoneWeight {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles, clockwise when seen from the front. Every list but the vertices may be empty or short: the rest then have
/// an upward normal, zero coordinates, white and the first bone. A change reaches the device with the next drawing.
class Mesh : public Asset {
public:
    static constexpr int MaxBones = 32;

    /// From (0, 0) to (1, 1) in the x-y plane, facing back.
    static Mesh UnitQuad();

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<Color>& VertexColors() const { return colors; }
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
    const std::vector<int>& Triangles(int subMesh = 0) const;
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }

    // Of one vertex, also where the list is short.
    Vector3 NormalAt(std::size_t vertex) const { return ValueOr(normals, vertex, Axis::Up); }
    Vector2 UvAt(std::size_t vertex) const { return ValueOr(uvs, vertex, {}); }
    Color ColorAt(std::size_t vertex) const { return ValueOr(colors, vertex, Colors::White); }
    BoneWeight BoneWeightAt(std::size_t vertex) const { return ValueOr(boneWeights, vertex, {}); }

    void SetVertices(std::span<const Vector3> values);
    void SetNormals(std::span<const Vector3> values);
    void SetUvs(std::span<const Vector2> values);
    void SetVertexColors(std::span<const Color> values);
    void SetBoneWeights(std::span<const BoneWeight> values);
    /// Adds sub-meshes up to the given one. Throws for an index without a vertex, so the vertices come first.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);
    void Clear();

    /// Gives each vertex the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
    /// The box around the vertices; it follows them by itself.
    const Bounds& GetBounds() const { return bounds; }

    /// A hint that the mesh changes often.
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }

    /// Adds one sub-mesh of `other`, transformed and tinted, to this mesh's first.
    void Append(const Mesh& other, const Matrix4x4& matrix, int subMesh = 0, Color tint = Colors::White);

    /// For the renderer: the device's copy, brought up to date.
    MeshBuffers& Buffers() const;

private:
    template <class T>
    static T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
        return index < values.size() ? values[index] : fallback;
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<std::vector<int>> subMeshes{1};
    Bounds bounds;
    bool dynamic = false;

    // Copies of a mesh share the buffers until one of them changes.
    mutable std::shared_ptr<MeshBuffers> buffers;
    mutable bool changed = true;
};

}  // namespace Engine
