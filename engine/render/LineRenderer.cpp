/*
 * Builds a ribbon mesh from the points each time it is described, with two vertices per point, one
 * on either side of the line. The vertices are in world space, so the object's transform only
 * supplies the facing, and a position for the bounds when there are no points.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace Engine {

void LineRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("positions", positions);
    field("width", width);
}

Bounds LineRenderer::GetBounds() const {
    Bounds bounds{positions.empty() ? GetTransform().Position() : positions.front(), {}};
    // A box of the full width reaches half of it each way, enough for the ribbon's edges whichever
    // way it faces.
    for (const Vector3& point : positions) bounds.Encapsulate(Bounds{point, Vector3{width}});
    return bounds;
}

void LineRenderer::Describe(Draw& draw) {
    const int count = static_cast<int>(positions.size());
    if (count < 2) return;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    const Vector3 facing = -GetTransform().Forward();
    Vector3 side;
    float length = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 previous = positions[std::max(i - 1, 0)];
        // Takes the direction from the point before to the point after, so a bend gets one shared
        // edge; the ends use their single segment.
        const Vector3 across = Normalized(Cross(positions[std::min(i + 1, count - 1)] - previous, facing));
        // Where neighbours coincide or the line runs along `facing`, the cross product is zero and
        // the previous side is kept.
        if (across != Vector3{}) side = across * (width / 2);
        length += Distance(previous, positions[i]);

        vertices.insert(vertices.end(), {positions[i] - side, positions[i] + side});
        uvs.insert(uvs.end(), {{length, 0}, {length, 1}});
        // Point 1 has v = 2 and adds the triangles 0, 1, 3 and 0, 3, 2.
        if (const int v = 2 * i; i > 0) triangles.insert(triangles.end(), {v - 2, v - 1, v + 1, v - 2, v + 1, v});
    }
    if (length == 0) return;
    // Lengths 0, 3 and 4 become u = 0, 0.75 and 1.
    for (Vector2& uv : uvs) uv.x /= length;

    ribbon.MarkDynamic();
    ribbon.SetVertices(vertices);
    ribbon.SetNormals(std::vector(vertices.size(), facing));
    ribbon.SetUvs(uvs);
    // Comes after the vertices, against which the indices are checked.
    ribbon.SetTriangles(triangles);
    draw.mesh = &ribbon;
    draw.matrix = Matrix4x4{1};
}

}  // namespace Engine
