/*
 * Turns a flat figure in the xy plane into a mesh. The figure comes from an outline that is cut
 * into triangles by clipping ears, or from text that lists points and triangles; either way its
 * triangles end up anticlockwise, which the walls rely on. Caps are added first, then walls along
 * the border edges, and texture coordinates are spread over the finished vertices. Input that
 * fails a check throws std::invalid_argument.
 */
#include "engine/shapes/Extrusion.h"

#include <charconv>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/math/Geometry.h"
#include "engine/shapes/Contour.h"

namespace Engine {
namespace {

/// A flat figure; its triangles run anticlockwise.
struct Figure {
    std::vector<Vector2> points;
    std::vector<int> triangles;
};

/// Twice the triangle's area; negative when it runs clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A corner on a straight line passes too, else such points could hold up the clipping. Points
// equal to a corner are skipped by value, so an outline may visit the same place twice; other
// points on the triangle's border block it.
bool IsEar(const std::vector<Vector2>& points, Vector2 a, Vector2 b, Vector2 c, const std::vector<int>& ring) {
    return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](int index) {
               const Vector2& p = points[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

/// Cuts one corner that holds no other point off the ring.
bool ClipEar(Figure& figure, std::vector<int>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Adding the size first keeps the unsigned index from wrapping below zero: for i = 0 in a
        // ring of 5 this is 4.
        const int a = ring[(i + ring.size() - 1) % ring.size()];
        const int b = ring[i];
        const int c = ring[(i + 1) % ring.size()];
        if (!IsEar(figure.points, figure.points[a], figure.points[b], figure.points[c], ring)) continue;

        figure.triangles.insert(figure.triangles.end(), {a, b, c});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

Figure Triangulate(const std::vector<Vector2>& outline) {
    if (outline.size() < 3) throw std::invalid_argument("an outline needs three points or more");

    float area = 0;
    // Twice the signed area, summed as a fan from the first point; parts that lie outside a
    // concave outline cancel. A negative sum means clockwise, and then the ring of indices is
    // reversed while the points keep their order.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0) std::ranges::reverse(ring);

    Figure figure{outline, {}};
    while (ring.size() >= 3) {
        if (!ClipEar(figure, ring)) throw std::invalid_argument("the outline crosses itself");
    }
    return figure;
}

template <class Number>
std::vector<Number> ReadNumbers(std::string_view text) {
    constexpr std::string_view Gaps = " \n";

    std::vector<Number> numbers;
    for (std::size_t at = text.find_first_not_of(Gaps); at != text.npos; at = text.find_first_not_of(Gaps, at)) {
        // Parsing stops at the first character that cannot belong to the number, and the next
        // round starts there: "1-2" gives 1 and -2, while the comma in "1,2" fails.
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{}) throw std::invalid_argument("points and triangles are numbers between spaces");
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

Figure ReadFigure(const Shape& shape) {
    const std::vector<float> coordinates = ReadNumbers<float>(shape.points);
    Figure figure{{}, ReadNumbers<int>(shape.triangles)};
    if (coordinates.size() % 2 != 0 || figure.triangles.size() % 3 != 0) {
        throw std::invalid_argument("points come in twos and triangles in threes");
    }
    for (std::size_t i = 0; i < coordinates.size(); i += 2)
        figure.points.emplace_back(coordinates[i], coordinates[i + 1]);
    for (const int index : figure.triangles) {
        if (index < 0 || index >= std::ssize(figure.points)) throw std::invalid_argument("a triangle lacks a point");
    }

    for (std::size_t i = 0; i < figure.triangles.size(); i += 3) {
        int* corner = &figure.triangles[i];
        const float turn = Turn(figure.points[corner[0]], figure.points[corner[1]], figure.points[corner[2]]);
        if (turn < 0) std::swap(corner[1], corner[2]);
    }
    return figure;
}

void AddCap(Surface& surface, const Figure& figure, Vector3 normal, float depth) {
    const int first = surface.VertexCount();
    for (const Vector2& point : figure.points) surface.vertices.push_back({{point, normal.z * depth / 2}, normal, {}});
    for (std::size_t i = 0; i < figure.triangles.size(); i += 3) {
        const int* corner = &figure.triangles[i];
        surface.AddTriangle(first + corner[0], first + corner[1], first + corner[2]);
    }
}

/// The edges that only one triangle has, so holes and islands count too.
std::set<std::pair<int, int>> BorderEdges(const Figure& figure) {
    std::set<std::pair<int, int>> edges;
    for (std::size_t i = 0; i < figure.triangles.size(); ++i) {
        const int from = figure.triangles[i];
        const int to = figure.triangles[i % 3 == 2 ? i - 2 : i + 1];
        // Neighbours that run the same way round pass their common edge in opposite directions, so
        // the second cancels the first: triangles 0 1 2 and 0 2 3 lose 2-0 and keep 0-1, 1-2, 2-3
        // and 3-0.
        if (edges.erase({to, from}) == 0) edges.insert({from, to});
    }
    return edges;
}

void AddWalls(Surface& surface, const Figure& figure, float depth) {
    const std::set<std::pair<int, int>> edges = BorderEdges(figure);
    std::map<int, Vector2> arriving;
    std::map<int, Vector2> leaving;
    // Collected for the whole border first, so that a wall can look up the normal of its neighbour
    // at either end. Where several borders touch in one point, the last edge in set order wins.
    for (const auto& [from, to] : edges)
        leaving[from] = arriving[to] = EdgeNormal(figure.points[from], figure.points[to]);

    for (const auto& [from, to] : edges) {
        const Vector2 normal = EdgeNormal(figure.points[from], figure.points[to]);
        const int first = surface.VertexCount();
        for (const float z : {-depth / 2, depth / 2}) {
            surface.vertices.push_back({{figure.points[from], z}, {CornerNormal(normal, arriving[from]), 0}, {}});
            surface.vertices.push_back({{figure.points[to], z}, {CornerNormal(normal, leaving[to]), 0}, {}});
        }
        surface.AddGrid(first, 2);
    }
}

Rect TextureArea(const Shape& shape, const Figure& figure) {
    // Given as two corners: 1, 2, 5, 4 becomes position 1, 2 and size 4, 2. A value equal to
    // `Vector4{}` counts as unset.
    const Vector4 area = shape.textureArea;
    if (area != Vector4{}) return {{area.x, area.y}, {area.z - area.x, area.w - area.y}};

    Bounds box{{figure.points.front(), 0}, {}};
    for (const Vector2& point : figure.points) box.Encapsulate(Vector3{point, 0});
    return {Vector2(box.Min()), Vector2(box.size)};
}

void SpreadUvs(Surface& surface, const Rect& area) {
    if (area.size.x == 0 || area.size.y == 0) throw std::invalid_argument("the texture's area is empty");
    // Depth plays no part, so the two ends of a wall edge share a coordinate and the texture is
    // drawn out along z.
    for (Surface::Vertex& vertex : surface.vertices) vertex.uv = (Vector2(vertex.position) - area.position) / area.size;
}

}  // namespace

Surface BuildExtrusion(const Shape& shape) {
    const Figure figure = shape.points.empty() ? Triangulate(shape.outline) : ReadFigure(shape);

    Surface surface;
    AddCap(surface, figure, Axis::Back, shape.depth);
    if (surface.triangles.empty()) throw std::invalid_argument("the outline has no area");
    if (shape.depth > 0) {
        if (shape.back) AddCap(surface, figure, Axis::Forward, shape.depth);
        AddWalls(surface, figure, shape.depth);
    }
    SpreadUvs(surface, TextureArea(shape, figure));
    return surface;
}

}  // namespace Engine
