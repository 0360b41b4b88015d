/*
 * Evaluates cubic curves, measures their arc length and finds the point at a given distance along
 * them. The distance lookup builds on most of the rest: the derivative's magnitude is the speed,
 * Simpson's rule integrates it into a length, Newton's method turns a wanted length into t, and
 * GetPoint evaluates the curve there.
 */
#include "framework/math/BezierMath.h"

#include <array>
#include <stdexcept>

namespace BroltGame::Templates::Spline::BezierMath {
namespace {

std::array<Vector3, 4> Curve(Points points, int start) {
    // Seven points allow start indices 0 to 3.
    if (start < 0 || std::ssize(points) - start < 4) throw std::out_of_range("A cubic curve needs four points");
    return {points[start], points[start + 1], points[start + 2], points[start + 3]};
}

}  // namespace

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 GetPoint(Points points, int startPointIdx, float t) {
    const auto [p0, p1, p2, p3] = Curve(points, startPointIdx);
    return GetPoint(p0, p1, p2, p3, t);
}

Vector3 DeCasteljausAlgorithmDerivative(Points points, int startIdx, float t) {
    const auto [p0, p1, p2, p3] = Curve(points, startIdx);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

float GetArcLengthIntegrand(Points points, int startIdx, float t) {
    return Magnitude(DeCasteljausAlgorithmDerivative(points, startIdx, t));
}

float GetLengthSimpsons(Points points, int startIdx, float tStart, float tEnd) {
    constexpr int Intervals = 20;
    const float step = (tEnd - tStart) / Intervals;
    // Simpson's rule weighs the two ends 1 and the points between 4, 2, 4 and so on, which needs
    // an even number of intervals. From 0 to 1 the step is 0.05.
    float sum = GetArcLengthIntegrand(points, startIdx, tStart) + GetArcLengthIntegrand(points, startIdx, tEnd);
    for (int i = 1; i < Intervals; ++i) {
        const float weight = i % 2 == 1 ? 4 : 2;
        sum += weight * GetArcLengthIntegrand(points, startIdx, tStart + i * step);
    }
    return step / 3 * sum;
}

void Split(Points points, std::span<Vector3, 4> leftResultBuffer, std::span<Vector3, 4> rightResultBuffer) {
    // Works on a copy, halving between neighbours until one point remains. The first of each row
    // goes left and the last goes right: x values 0, 0, 8, 8 give 0, 0, 2, 4 and 4, 6, 8, 8.
    std::array<Vector3, 4> row = Curve(points, 0);
    for (int last = 3; last >= 0; --last) {
        leftResultBuffer[3 - last] = row[0];
        rightResultBuffer[last] = row[last];
        for (int i = 0; i < last; ++i) row[i] = (row[i] + row[i + 1]) / 2.0f;
    }
}

float GetTValueAtDistance(Points points, int startIdx, float distance, float totalLength, int nMaxIterations,
                          float error) {
    if (totalLength == 0) return 0;
    float t = distance / totalLength;
    for (int i = 0; i < nMaxIterations; ++i) {
        const float speed = GetArcLengthIntegrand(points, startIdx, t);
        if (speed == 0) break;  // the curve stands still here, so there is no slope to follow
        // Newton's step is the error in length divided by its slope, which is the speed at t.
        const float step = (GetLengthSimpsons(points, startIdx, 0, t) - distance) / speed;
        if (std::abs(step) < error) break;
        t -= step;
    }
    // The result may lie slightly outside 0 to 1; GetPoint clamps it.
    return t;
}

Vector3 GetPositionAtDistance(Points points, int startIdx, float distance, float totalLength, int maxIterations,
                              float error) {
    return GetPoint(points, startIdx,
                    GetTValueAtDistance(points, startIdx, distance, totalLength, maxIterations, error));
}

}  // namespace BroltGame::Templates::Spline::BezierMath
