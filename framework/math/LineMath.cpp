/*
 * Finds closest points, crossings of lines and segments, and where they meet circles.
 * CrossingFractions does the work for crossings between lines: its callers test the two fractions
 * or turn them into points. The segment versions for circles and closest points solve for the
 * endless line first and then check the result against the ends. Out parameters are written even
 * when nothing is found, so go by the return value.
 */
#include "framework/math/LineMath.h"

#include <limits>

#include "framework/math/VectorMath.h"

namespace Brolt::BroltLib::Math::LineMath {
namespace {

using ::BroltLib::Math::VectorMath::Cross2D;

constexpr Vector2 NoPoint{std::numeric_limits<float>::quiet_NaN()};

/// Where two lines cross, as a fraction of each one's segment; not finite for parallel lines.
Vector2 CrossingFractions(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 first = p2 - p1;
    const Vector2 second = p4 - p3;
    // Segments (0, 0) to (4, 0) and (1, -1) to (1, 3) give 4 / 16 = 0.25 for both, the point (1,
    // 0). Parallel lines divide by zero.
    return Vector2{Cross2D(p3 - p1, second), Cross2D(p3 - p1, first)} / Cross2D(first, second);
}

}  // namespace

Vector3 GetClosestPointOnLine(Vector3 point, Vector3 lineP1, Vector3 lineP2) {
    return lineP1 + ::BroltLib::Math::VectorMath::Project(point - lineP1, lineP2 - lineP1);
}

Vector3 GetClosestPointOnLineSegment(Vector3 point, Vector3 lineP1, Vector3 lineP2) {
    const Vector3 onLine = GetClosestPointOnLine(point, lineP1, lineP2);
    // Between the ends, the vectors to them point opposite ways and the product is negative. Ends
    // that coincide never pass this test, so their shared point is returned.
    if (Dot(lineP1 - onLine, lineP2 - onLine) < 0) return onLine;
    return SqrMagnitude(point - lineP1) < SqrMagnitude(point - lineP2) ? lineP1 : lineP2;
}

bool OnLineSegment(Vector2 lineP1, Vector2 lineP2, Vector2 point) {
    // Meant for a point already on the line. On a segment from 0 to 4, point 1 gives 1 + 9 <= 16,
    // while point 5 gives 25 + 1 > 16.
    return SqrMagnitude(lineP1 - point) + SqrMagnitude(lineP2 - point) <= SqrMagnitude(lineP1 - lineP2);
}

bool AreLineSegmentsIntersecting(Vector2 l1P1, Vector2 l1P2, Vector2 l2P1, Vector2 l2P2, bool includeEndPoints) {
    constexpr float First = 1e-5f;
    constexpr float Last = 0.99999f;
    const auto within = [=](float t) { return includeEndPoints ? t >= First && t <= Last : t > First && t < Last; };
    const Vector2 fractions = CrossingFractions(l1P1, l1P2, l2P1, l2P2);
    // Fractions that are NaN or infinite fail these comparisons, so parallel segments count as not
    // intersecting.
    return within(fractions.x) && within(fractions.y);
}

LineIntersection FindLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 fractions = CrossingFractions(p1, p2, p3, p4);
    if (!std::isfinite(fractions.x)) return {false, false, NoPoint, NoPoint, NoPoint};
    return {.lineIntersects = true,
            .segmentIntersects = fractions == Vector2{Clamp01(fractions.x), Clamp01(fractions.y)},
            .intersection = LerpUnclamped(p1, p2, fractions.x),
            .closeP1 = Lerp(p1, p2, fractions.x),
            .closeP2 = Lerp(p3, p4, fractions.y)};
}

bool FindLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    const LineIntersection found = FindLineIntersection(p1, p2, p3, p4);
    intersection = found.intersection;
    return found.lineIntersects;
}

bool FindLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    const LineIntersection found = FindLineIntersection(p1, p2, p3, p4);
    intersection = found.intersection;
    return found.segmentIntersects;
}

int FindLineCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                Vector2& intersection1, Vector2& intersection2) {
    constexpr float MinSqrLength = 1e-7f;
    const Vector2 direction = point2 - point1;
    const float a = SqrMagnitude(direction);
    const float b = 2 * Dot(point1 - circleCenter, direction);
    const float c = SqrMagnitude(point1 - circleCenter) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    // The larger root is used first, so intersection1 lies further towards `point2`: radius 5
    // about the origin and a line from (-10, 0) to (10, 0) give 0.75 and 0.25, or x = 5 and -5.
    const auto pointAt = [&](float root) { return point1 + direction * ((-b + root) / (2 * a)); };

    intersection1 = intersection2 = NoPoint;
    // The length test precedes any call of pointAt, which divides by `a`.
    if (a <= MinSqrLength || discriminant < 0) return 0;
    if (Approximately(discriminant, 0)) {
        intersection1 = pointAt(0);
        return 1;
    }
    intersection1 = pointAt(std::sqrt(discriminant));
    intersection2 = pointAt(-std::sqrt(discriminant));
    return 2;
}

int FindLineSegmentCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                       Vector2& intersection1, Vector2& intersection2) {
    const int onLine = FindLineCircleIntersections(circleCenter, radius, point1, point2, intersection1, intersection2);
    const bool hasFirst = onLine >= 1 && OnLineSegment(point1, point2, intersection1);
    const bool hasSecond = onLine == 2 && OnLineSegment(point1, point2, intersection2);
    // Moves a lone second hit to the front, so that a count of 1 refers to intersection1.
    if (hasSecond && !hasFirst) intersection1 = intersection2;
    return int{hasFirst} + int{hasSecond};
}

bool AreLineSegmentCircleIntersecting(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2) {
    Vector2 first;
    Vector2 second;
    return FindLineSegmentCircleIntersections(circleCenter, radius, point1, point2, first, second) > 0;
}

}  // namespace Brolt::BroltLib::Math::LineMath
