#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

/// Cubic curves. In a list, a curve is the four points from its start index; fewer throw std::out_of_range.
namespace BroltGame::Templates::Spline::BezierMath {

using Points = std::span<const Vector3>;

inline constexpr int MaxIterationNumber = 32;
inline constexpr float DefaultTargetError = 0.001f;

/// `t` is clamped to [0, 1].
Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetPoint(Points points, int startPointIdx, float t);

/// The first derivative; `t` is not clamped.
Vector3 DeCasteljausAlgorithmDerivative(Points points, int startIdx, float t);
float GetArcLengthIntegrand(Points points, int startIdx, float t);
float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd);

/// Gives the control points of the two halves of the list's first curve.
void Split(Points points, std::span<Vector3, 4> leftResultBuffer, std::span<Vector3, 4> rightResultBuffer);

/// Newton's method on the arc length; `error` is in units of t.
float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength,
                          int nMaxIterations = MaxIterationNumber, float error = DefaultTargetError);
Vector3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength,
                              int maxIterations = MaxIterationNumber, float error = DefaultTargetError);

}  // namespace BroltGame::Templates::Spline::BezierMath
