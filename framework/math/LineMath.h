#pragma once

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

/// Lines and segments, each given by two points. An output for which there is no point is (NaN, NaN).
namespace Brolt::BroltLib::Math::LineMath {

/// `lineP1` when the two points coincide.
Vector3 GetClosestPointOnLine(Vector3 point, Vector3 lineP1, Vector3 lineP2);
Vector3 GetClosestPointOnLineSegment(Vector3 point, Vector3 lineP1, Vector3 lineP2);

/// For a point that is known to lie on the line: whether it lies between the two ends.
bool OnLineSegment(Vector2 lineP1, Vector2 lineP2, Vector2 point);

/// Crossings within a hundred-thousandth of an end never count; `includeEndPoints` decides about that limit itself.
bool AreLineSegmentsIntersecting(Vector2 l1P1, Vector2 l1P2, Vector2 l2P1, Vector2 l2P2, bool includeEndPoints);

struct LineIntersection {
    bool lineIntersects = false;
    bool segmentIntersects = false;
    Vector2 intersection;
    /// The point of each segment that is nearest to the intersection.
    Vector2 closeP1;
    Vector2 closeP2;
};

/// Of the line p1-p2 with the line p3-p4. Parallel lines do not intersect, even when they are the same line.
LineIntersection FindLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
bool FindLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);
bool FindLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);

/// Gives the number of intersections. Of two, the first lies further in the line's direction.
int FindLineCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                Vector2& intersection1, Vector2& intersection2);
int FindLineSegmentCircleIntersections(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2,
                                       Vector2& intersection1, Vector2& intersection2);
bool AreLineSegmentCircleIntersecting(Vector2 circleCenter, float radius, Vector2 point1, Vector2 point2);

}  // namespace Brolt::BroltLib::Math::LineMath
