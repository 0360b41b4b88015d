#pragma once

#include <vector>

#include "engine/math/Matrix.h"

namespace Engine {

/// The triangles of one shape, before it is coloured and merged into a mesh.
struct Surface {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };

    /// Faces the way its vertices' normals point, in whichever order they are given. One without area is left out.
    void AddTriangle(int a, int b, int c);
    /// The corners go round the quad.
    void AddQuad(int a, int b, int c, int d);
    /// Joins all vertices from `first` on, taken as rows of `columns`, into a sheet.
    void AddGrid(int first, int columns);
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    /// The matrix may stretch and mirror.
    void Transform(const Matrix4x4& matrix);
    /// A copy in which each triangle has vertices of its own, with the triangle's normal.
    Surface Faceted() const;

    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};

}  // namespace Engine
