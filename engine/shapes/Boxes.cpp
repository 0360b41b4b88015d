/*
 * Builds boxes and flat quads centred on the origin. A box without rounding is six separate faces;
 * a rounded one is a stack of rings joined by one grid, and both are then narrowed towards the top
 * by the taper. Quads use the same face routine as the sharp box.
 */
#include "engine/shapes/Boxes.h"

#include <utility>

namespace Engine {
namespace {

constexpr int DefaultEdgeSegments = 2;
constexpr int Quarters = 4;

// Works on a unit cube and scales at the end: on the back face of a box of size 2, 4, 6 the first
// corner (-0.5, -0.5, -0.5) becomes (-1, -2, -3). Faces share no vertices, which keeps their
// normals flat.
void AddFace(Surface& surface, Vector3 center, Vector3 normal, Vector3 up, Vector3 size) {
    const Vector3 right = Cross(normal, up);
    const int first = surface.VertexCount();
    for (const Vector2& uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        surface.vertices.push_back({(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv});
    }
    surface.AddGrid(first, 2);
}

Surface SharpBox(Vector3 size) {
    Surface box;
    for (const Vector3& side : {Axis::Back, Axis::Right, Axis::Forward, Axis::Left}) {
        AddFace(box, side * 0.5f, side, Axis::Up, size);
    }
    for (const Vector3& side : {Axis::Up, Axis::Down}) AddFace(box, side * 0.5f, side, Axis::Forward, size);
    return box;
}

/// One ring of a sphere whose eighths are pulled apart to the corners of `core`.
void AddRoundedRing(Surface& box, Vector3 core, float radius, float latitude, int segments) {
    constexpr Vector3 Corners[Quarters] = {{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}};

    const int first = box.VertexCount();
    for (int quarter = 0; quarter < Quarters; ++quarter) {
        // Both ends of the quarter are included, so 90 degrees occurs twice, at two corners, and
        // the gap between them becomes a flat side.
        for (int i = 0; i <= segments; ++i) {
            const float longitude = 90 * (quarter + static_cast<float>(i) / segments);
            const Vector3 normal = Quaternion::Euler(-latitude, longitude, 0) * Axis::Forward;
            box.vertices.push_back({core * Corners[quarter] + normal * radius, normal, {}});
        }
    }
    box.vertices.push_back(Surface::Vertex{box.vertices[first]});
}

Surface RoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 core = size * 0.5f - radius;
    const int perCorner = segments + 1;
    // With 2 segments a corner has 3 vertices and a ring 13, the last repeating the first to close
    // it.
    const int columns = Quarters * perCorner + 1;

    Surface box;
    for (int i = 0; i <= segments; ++i) {
        AddRoundedRing(box, {core.x, -core.y, core.z}, radius, 90.0f * i / segments - 90, segments);
    }
    for (int i = 0; i <= segments; ++i) AddRoundedRing(box, core, radius, 90.0f * i / segments, segments);
    box.AddGrid(0, columns);
    for (const int pole : {0, box.VertexCount() - columns}) {
        box.AddQuad(pole, pole + perCorner, pole + 2 * perCorner, pole + 3 * perCorner);
    }
    for (Surface::Vertex& vertex : box.vertices) vertex.uv = Vector2(vertex.position / size) + 0.5f;
    return box;
}

void Taper(Surface& box, Vector3 size, float taper) {
    // The inward run of a side per unit of height: for size 2, 2, 2 and taper 0.5 it is 0.5 / 2 =
    // 0.25, which tilts the normals upwards.
    const Vector3 lean = size * (1 - taper) / (2 * size.y);
    for (Surface::Vertex& vertex : box.vertices) {
        const float width = Lerp(1, taper, vertex.position.y / size.y + 0.5f);
        vertex.position *= Vector3{width, 1, width};
        vertex.normal.y += std::abs(vertex.normal.x) * lean.x + std::abs(vertex.normal.z) * lean.z;
        vertex.normal = Normalized(vertex.normal);
    }

    // Adding the triangles again drops those that a pointed top has left without area.
    const std::vector<int> corners = std::exchange(box.triangles, {});
    for (std::size_t i = 0; i < corners.size(); i += 3) box.AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
}

}  // namespace

Surface BuildBox(const Shape& shape) {
    const Vector3 size = shape.size;
    // More than half the shortest side would make the core in RoundedBox negative.
    const float radius = std::min({shape.round, size.x / 2, size.y / 2, size.z / 2});
    Surface box = radius > 0 ? RoundedBox(size, radius, shape.SegmentsOr(DefaultEdgeSegments)) : SharpBox(size);
    if (size.y > 0) Taper(box, size, shape.taper);
    return box;
}

Surface BuildQuad(const Shape& shape) {
    Surface quad;
    AddFace(quad, {}, Axis::Back, Axis::Up, shape.size);
    return quad;
}

}  // namespace Engine
