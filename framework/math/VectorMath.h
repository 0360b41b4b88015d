#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "framework/Namespaces.h"

namespace BroltLib::Math::VectorMath {

// Where the ray's line meets the plane, ahead of its origin or behind it; the origin itself for a parallel ray.
Vector3 RayToPointAtX(const Ray& ray, float x);
Vector3 RayToPointAtY(const Ray& ray, float y);
Vector3 RayToPointAtZ(const Ray& ray, float z);

/// The direction may have any length; a zero direction gives zero.
Vector3 Project(Vector3 vec, Vector3 projectOnNormalized);
Vector2 Project(Vector2 vec, Vector2 projectOnNormalized);

/// Some vector at a right angle to `vec`; zero only when `vec` is.
Vector3 GetOrthogonal(Vector3 vec);

/// Positive when `b` points to the left of `a`, with x to the right and y up.
constexpr float Cross2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Counter-clockwise, with x to the right and y up.
Vector2 Rotate(Vector2 vec, float degrees);

/// The points of a flat figure, laid into the plane at that z.
std::vector<Vector3> AtDepth(std::span<const Vector2> points, float z);

/// In degrees, from 0 up to 360.
float ClockwiseAngle(Vector2 from, Vector2 to);
float ClockwiseAngle(Vector3 from, Vector3 to, Vector3 axis);

}  // namespace BroltLib::Math::VectorMath
