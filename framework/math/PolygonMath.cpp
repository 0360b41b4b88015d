/*
 * Computes area, winding and containment of closed outlines, moves their corners, and merges holes
 * into an outline. Winding is read off the sign of the area, and for both area and containment 3D
 * points are flattened to x and y first. CombineAll orders the holes and hands them one by one to
 * Combine, whose result is the outline for the next hole.
 */
#include "framework/math/PolygonMath.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/extensions/SortExtensions.h"
#include "framework/math/LineMath.h"
#include "framework/math/VectorMath.h"

namespace BroltLib::Math::PolygonMath {
namespace {

namespace LineMath = Brolt::BroltLib::Math::LineMath;

Polygon Flatten(std::span<const Vector3> points) { return {points.begin(), points.end()}; }

template <class Point>
void MoveCorners(std::span<Point> polygon, float offset) {
    for (std::size_t i = 0; i < polygon.size(); ++i) polygon[i] += CornerDirection<Point>(polygon, i) * offset;
}

std::size_t RightmostIdx(const Polygon& polygon) {
    if (polygon.empty()) throw std::invalid_argument("A hole needs at least one point");
    const auto isLeftOf = [](Vector2 a, Vector2 b) { return a.x < b.x; };
    return std::max_element(polygon.begin(), polygon.end(), isLeftOf) - polygon.begin();
}

/// The right end of the nearest edge that passes the point's height and reaches to its right.
std::size_t BridgeIdx(const Polygon& polygon, Vector2 point) {
    const Vector3 from(point, 0);
    // Stays 0 when no edge qualifies, so the bridge then begins at the first corner.
    std::size_t bridge = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const std::size_t next = (i + 1) % polygon.size();
        const Vector3 a(polygon[i], 0);
        const Vector3 b(polygon[next], 0);
        // Both comparisons are strict, so horizontal edges and edges that merely touch the height
        // are left out.
        const bool passesHeight = std::min(a.y, b.y) < point.y && point.y < std::max(a.y, b.y);
        if (!passesHeight || std::max(a.x, b.x) <= point.x) continue;

        const float sqrDistance = SqrMagnitude(LineMath::GetClosestPointOnLineSegment(from, a, b) - from);
        if (sqrDistance < best) {
            best = sqrDistance;
            bridge = a.x < b.x ? next : i;
        }
    }
    return bridge;
}

/// Appends the way once round the outline, from a corner back to the same corner.
void AppendLap(Polygon& result, const Polygon& outline, std::size_t start) {
    // Runs one step past the size to repeat the start: four corners from index 2 give 2, 3, 0, 1,
    // 2.
    for (std::size_t i = 0; i <= outline.size(); ++i) result.push_back(outline[(start + i) % outline.size()]);
}

}  // namespace

float Area(std::span<const Vector2> points) {
    // Sums the cross product of each corner with the next, which is twice the signed area. The
    // unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, so its area is 1.
    float doubled = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        doubled += VectorMath::Cross2D(points[i], points[(i + 1) % points.size()]);
    return doubled / 2;
}

float Area(std::span<const Vector3> points) { return Area(Flatten(points)); }

// An outline with zero area counts as not clockwise.
bool IsClockwise(std::span<const Vector2> points) { return Area(points) > 0; }

bool IsClockwise(std::span<const Vector3> points) { return Area(points) > 0; }

void ResizePolygon(std::span<Vector2> polygon, float offset) { MoveCorners(polygon, offset); }

void ResizePolygon(std::span<Vector3> polygon, float offset) { MoveCorners(polygon, offset); }

bool IsInsidePolygon(std::span<const Vector2> polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + polygon.size() - 1) % polygon.size()];
        // A corner exactly at the point's height counts as having the smaller y for both its
        // edges, so a ray through it is not counted twice where the outline passes on.
        const bool passesHeight = (point.y < a.y) != (point.y < b.y);
        // Flips for each edge crossed to the right of the point. The heights of a and b differ
        // here, so the division is never by zero.
        if (passesHeight && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool IsInsidePolygon(std::span<const Vector3> polygon, Vector3 point) {
    return IsInsidePolygon(Flatten(polygon), Vector2(point));
}

Polygon Combine(const Polygon& polygon, const Polygon& hole) {
    if (polygon.empty()) throw std::invalid_argument("An outline needs at least one point");
    const std::size_t holeStart = RightmostIdx(hole);
    Polygon combined;
    // Both laps end where they began, which makes the bridge run both ways: out from the outline's
    // lap to the hole's, and back as the closing edge. Four corners and a hole of three give 5 + 4
    // = 9 points.
    AppendLap(combined, polygon, BridgeIdx(polygon, hole[holeStart]));
    AppendLap(combined, hole, holeStart);
    return combined;
}

Polygon CombineAll(Polygon path, std::vector<Polygon> holes) {
    SortExtensions::Sort(holes, [](const Polygon& a, const Polygon& b) {
        const float reachOfA = a[RightmostIdx(a)].x;
        const float reachOfB = b[RightmostIdx(b)].x;
        // Gives -1 when a reaches further right than b, 1 when b does, and 0 when they are level.
        return int{reachOfA < reachOfB} - int{reachOfA > reachOfB};
    });
    // The outline grows with each hole, so a later bridge may begin at a corner of an earlier
    // hole.
    for (const Polygon& hole : holes) path = Combine(path, hole);
    return path;
}

}  // namespace BroltLib::Math::PolygonMath
