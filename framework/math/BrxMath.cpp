/*
 * Answers questions about view cones, line sides and angles in the plane, and smooths paths.
 * SmoothLine passes each corner with both neighbours to RoundCorner, which gives back either the
 * corner itself or an arc, and then drops points that nearly repeat the last one kept. The radius
 * travels by reference between those calls, so the order of the corners affects the outcome.
 */
#include "framework/math/BrxMath.h"

#include <stdexcept>

#include "framework/math/VectorMath.h"

namespace BroltLib::Math::BrxMath {
namespace {

using VectorMath::Cross2D;

float Angle2D(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

/// The points that replace a corner; cuts `radius` where the arc would take more than half of a leg.
std::vector<Vector2> RoundCorner(Vector2 previous, Vector2 corner, Vector2 next, float& radius, float stepAngle) {
    constexpr int MinArcPoints = 3;
    const Vector2 in = corner - previous;
    const Vector2 out = next - corner;
    const float turn = Angle2D(in, out);
    const int nPoints = FloorToInt(turn / stepAngle);
    // A turn of 90 degrees with a step of 25 gives three points; with a step of 40 it gives two,
    // and the corner stays sharp.
    if (nPoints < MinArcPoints) return {corner};

    const float tangentPerRadius = std::abs(std::tan(turn / 2 * DegToRad));
    // The arc starts radius * tan(turn / 2) before the corner. Half of the shorter leg is the
    // limit, so that the arcs at both ends of a leg cannot overlap: at 90 degrees, legs of 10 and
    // 4 allow a radius of 2.
    radius = std::min(radius, std::min(Magnitude(in), Magnitude(out)) / 2 / tangentPerRadius);

    const float sense = Cross2D(in, out) >= 0 ? 1 : -1;
    const Vector2 direction = Normalized(in);
    const Vector2 start = corner - direction * (radius * tangentPerRadius);
    const Vector2 spoke = Vector2{direction.y, -direction.x} * (sense * radius);
    std::vector<Vector2> arc;
    for (int i = 0; i < nPoints; ++i) {
        // `start - spoke` is the arc's centre. Dividing by nPoints - 1 puts the first and last
        // points on the two legs; nPoints is at least 3 here.
        arc.push_back(start - spoke + VectorMath::Rotate(spoke, sense * turn * i / (nPoints - 1)));
    }
    return arc;
}

}  // namespace

bool IsInsideFieldOfVision(Vector3 pos, Vector3 forwardNormalized, Vector3 targetPos, float visionHalfAngleDeg,
                           float visionStartWidth) {
    // With its apex behind `pos`, the cone alone would also accept some targets that are not
    // ahead.
    if (Dot(forwardNormalized, Normalized(targetPos - pos)) < 0) return false;
    const Vector3 apex = pos - forwardNormalized * visionStartWidth;
    return std::cos(visionHalfAngleDeg * DegToRad) < Dot(forwardNormalized, Normalized(targetPos - apex));
}

Vector2 GetNormal(Vector2 lineP1, Vector2 lineP2, Vector2 sideP) {
    const Vector2 along = lineP2 - lineP1;
    const Vector2 left = Normalized(Vector2{-along.y, along.x});
    // A cross product of 0, for a side point on the line itself, picks `left`.
    return Cross2D(along, sideP - lineP1) <= 0 ? left : -left;
}

bool AreCollinear(Vector2 p1, Vector2 p2, Vector2 p3) {
    constexpr float MaxDoubledArea = 1e-4f;
    return std::abs(Cross2D(p2 - p1, p3 - p1)) < MaxDoubledArea;
}

float AngleBetweenLineAndPoint(Vector2 lineStart, Vector2 lineEnd, Vector2 point) {
    return Angle2D(lineEnd - lineStart, point - lineStart);
}

std::vector<Vector2> SmoothLine(std::span<const Vector2> points, float radius, float smoothingStepAngle, bool loop) {
    // Written as a negation so that NaN is refused too.
    if (!(smoothingStepAngle > 0)) throw std::invalid_argument("The smoothing step must be positive");
    std::vector<Vector2> smooth;
    const auto add = [&smooth](Vector2 point) {
        if (smooth.empty() || Distance(smooth.back(), point) > MinDirectionLength) smooth.push_back(point);
    };

    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!loop && (i == 0 || i == count - 1)) {
            add(points[i]);
            continue;
        }
        const Vector2& previous = points[(i + count - 1) % count];
        const Vector2& next = points[(i + 1) % count];
        for (const Vector2& point : RoundCorner(previous, points[i], next, radius, smoothingStepAngle)) add(point);
    }
    return smooth;
}

Vector2 HermiteInterpolate(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t, float tension, float bias) {
    const auto tangent = [=](Vector2 before, Vector2 at, Vector2 after) {
        // With tension and bias at 0 this is half of `after - before`; a tension of 1 makes it
        // zero.
        return ((at - before) * (1 + bias) + (after - at) * (1 - bias)) * ((1 - tension) / 2);
    };
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p1 * (2 * t3 - 3 * t2 + 1) + tangent(p0, p1, p2) * (t3 - 2 * t2 + t) + tangent(p1, p2, p3) * (t3 - t2) +
           p2 * (3 * t2 - 2 * t3);
}

}  // namespace BroltLib::Math::BrxMath
