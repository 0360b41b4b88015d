#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

namespace BroltLib::Math::BrxMath {

/// Whether the target is ahead of `pos` and inside a cone whose apex lies `visionStartWidth` behind it.
bool IsInsideFieldOfVision(Vector3 pos, Vector3 forwardNormalized, Vector3 targetPos, float visionHalfAngleDeg,
                           float visionStartWidth);

/// The line's unit normal that points away from `sideP`.
Vector2 GetNormal(Vector2 lineP1, Vector2 lineP2, Vector2 sideP);

bool AreCollinear(Vector2 p1, Vector2 p2, Vector2 p3);

/// Unsigned, in degrees, as seen from `lineStart`.
float AngleBetweenLineAndPoint(Vector2 lineStart, Vector2 lineEnd, Vector2 point);

/// Rounds each corner with an arc of one point for each `smoothingStepAngle` degrees of its turn. A radius that has to
/// be cut to fit a short leg stays cut for the later corners.
std::vector<Vector2> SmoothLine(std::span<const Vector2> points, float radius, float smoothingStepAngle,
                                bool loop = false);

/// The curve from `p1` to `p2`, whose tangents follow from their neighbours `p0` and `p3`.
Vector2 HermiteInterpolate(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t, float tension = 0, float bias = 0);

}  // namespace BroltLib::Math::BrxMath
