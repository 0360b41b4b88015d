#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

/// Closed outlines. Of 3D points, the area and the inside test use x and y.
namespace BroltLib::Math::PolygonMath {

using Polygon = std::vector<Vector2>;

/// Signed: positive when IsClockwise.
float Area(std::span<const Vector2> points);
float Area(std::span<const Vector3> points);

/// As seen with x to the right and y *down*.
bool IsClockwise(std::span<const Vector2> points);
bool IsClockwise(std::span<const Vector3> points);

/// The unit vector that points away from both neighbours of a corner.
template <class Point>
Point CornerDirection(std::span<const Point> polygon, std::size_t idx) {
    const Point& corner = polygon[idx];
    const Point& previous = polygon[(idx + polygon.size() - 1) % polygon.size()];
    const Point& next = polygon[(idx + 1) % polygon.size()];
    return Normalized(Normalized(corner - next) + Normalized(corner - previous));
}

/// Moves the corners one by one along their CornerDirection, so each sees its predecessor already moved.
void ResizePolygon(std::span<Vector2> polygon, float offset);
void ResizePolygon(std::span<Vector3> polygon, float offset);

/// By the even-odd rule.
bool IsInsidePolygon(std::span<const Vector2> polygon, Vector2 point);
bool IsInsidePolygon(std::span<const Vector3> polygon, Vector3 point);

/// One outline that runs round the polygon, over a bridge to the hole's rightmost corner, and round the hole.
Polygon Combine(const Polygon& polygon, const Polygon& hole);

/// Joins the holes from right to left, so that no bridge crosses a hole that is still to come.
Polygon CombineAll(Polygon path, std::vector<Polygon> holes);

}  // namespace BroltLib::Math::PolygonMath
