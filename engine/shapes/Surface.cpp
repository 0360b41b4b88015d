/*
 * Builds up triangles over vertices that already have normals, and reworks finished surfaces.
 * Quads and grids all end in `AddTriangle`, which drops degenerate triangles and settles the
 * winding, so callers need not care about either. `Transform` keeps that winding when a matrix
 * mirrors, and `Faceted` relies on triangles having an area, since it divides by the length of
 * their cross product.
 */
#include "engine/shapes/Surface.h"

#include <utility>

#include "engine/math/NormalMatrix.h"

namespace Engine {
namespace {

/// A triangle whose corner has a smaller sine than this is a line.
constexpr float MinCornerSine = 1e-5f;

}  // namespace

void Surface::AddTriangle(int a, int b, int c) {
    const Vector3 toB = vertices.at(b).position - vertices.at(a).position;
    const Vector3 toC = vertices.at(c).position - vertices.at(a).position;
    const Vector3 facing = Cross(toB, toC);
    // The limit grows with the square of the longer edge, so the test does not depend on scale.
    // Coincident corners give 0 on both sides and are dropped too.
    if (Magnitude(facing) <= MinCornerSine * std::max(SqrMagnitude(toB), SqrMagnitude(toC))) return;

    // The winding follows the vertex normals, whichever way round the corners came.
    if (Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

void Surface::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// The grid must be the last thing in `vertices`, as rows are joined until these run out. With 3
// columns from 0, the first quad is 0, 1, 4, 3. The last column is not joined to the first.
void Surface::AddGrid(int first, int columns) {
    for (int row = first; row + columns < VertexCount(); row += columns) {
        for (int i = row; i + 1 < row + columns; ++i) AddQuad(i, i + 1, i + 1 + columns, i + columns);
    }
}

void Surface::Transform(const Matrix4x4& matrix) {
    const Matrix4x4 forNormals = NormalMatrix(matrix);

    for (Vertex& vertex : vertices) {
        const Vector3 normal = MultiplyVector(forNormals, vertex.normal);
        const float length = Magnitude(normal);
        if (length > 0) vertex.normal = normal / length;
        vertex.position = MultiplyPoint(matrix, vertex.position);
    }
    if (!IsMirrored(matrix)) return;
    // A reflection turns triangles inside out; swapping two corners turns them back.
    for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

Surface Surface::Faceted() const {
    Surface faceted;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vertex corners[] = {vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]]};
        const Vector3 facing =
            Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        for (const Vertex& corner : corners) {
            // The index is taken before the vertex is added. Corners are not shared, so each face
            // keeps its own normal.
            faceted.triangles.push_back(faceted.VertexCount());
            faceted.vertices.push_back({corner.position, facing / Magnitude(facing), corner.uv});
        }
    }
    return faceted;
}

}  // namespace Engine
