#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

/// Outlines as lists of points. The 3D forms lie in the plane of their centre's z.
namespace BroltLib::Math::Shapes {

inline constexpr int DefaultCirclePoints = 30;

/// Counter-clockwise from the top.
std::vector<Vector2> Circle(Vector2 center, float radius, int nPoints = DefaultCirclePoints);
std::vector<Vector3> Circle(Vector3 center, float radius, int nPoints = DefaultCirclePoints);

/// As Circle, but the last point repeats the first. Needs at least two points.
std::vector<Vector2> CircleLoop(Vector2 center, float radius, int nPoints = DefaultCirclePoints);
std::vector<Vector3> CircleLoop(Vector3 center, float radius, int nPoints = DefaultCirclePoints);

/// Clockwise from the top left.
std::vector<Vector2> Rect(Vector2 center, Vector2 size);

}  // namespace BroltLib::Math::Shapes
