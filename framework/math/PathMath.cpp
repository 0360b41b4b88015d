/*
 * Measures and walks polylines by arc length. A walker holds a segment index, the distance along
 * that segment and the position this gives. Walk and WalkBack carry a movement over segment
 * borders, while the other functions turn the same index and distance into positions, directions
 * and lengths. Point does the index check, and Segment is built on it, so a bad index throws
 * instead of reading outside the span.
 */
#include "framework/math/PathMath.h"

#include <stdexcept>

#include "framework/math/LineMath.h"

namespace BroltLib::Math::PathMath {
namespace {

namespace LineMath = Brolt::BroltLib::Math::LineMath;

int LastIdx(Path path) { return static_cast<int>(path.size()) - 1; }

Vector3 Point(Path path, int idx) {
    if (idx < 0 || idx > LastIdx(path)) throw std::out_of_range("The path has no such point");
    return path[idx];
}

Vector3 Segment(Path path, int idx) {
    const Vector3 start = Point(path, idx);
    return Point(path, idx + 1) - start;
}

float LengthBetween(Path path, int firstIdx, int lastIdx) {
    float length = 0;
    for (int i = firstIdx; i < lastIdx; ++i) length += GetSegmentLength(path, i);
    return length;
}

}  // namespace

PathWalker GetStartWalker(Path path) { return {0, 0, Point(path, 0)}; }

// Stands on the last segment at its full length, not on the last point as after Walk, so
// GetDirection still works. A path of one point throws, since it has no segment.
PathWalker GetEndWalker(Path path) {
    const int last = LastIdx(path);
    return {last - 1, GetSegmentLength(path, last - 1), Point(path, last)};
}

bool Walk(Path path, PathWalker& pathWalker, float movement) {
    const int last = LastIdx(path);
    float distance = pathWalker.currentDistanceToIdx + movement;
    // Takes whole segments off the distance until the rest fits. With lengths 3 and 4, a walker at
    // the start moved by 5 ends at index 1, distance 2. A rest equal to the length passes on to
    // the next segment.
    for (int i = pathWalker.currentIdx; i < last; ++i) {
        const Vector3 segment = Segment(path, i);
        const float length = Magnitude(segment);
        if (distance < length) {
            // Only a negative distance can be less than a length of zero; the test then avoids
            // dividing by it.
            pathWalker = {i, distance, length > 0 ? path[i] + segment / length * distance : path[i]};
            return false;
        }
        distance -= length;
    }
    pathWalker = {last, 0, Point(path, last)};
    return true;
}

bool WalkBack(Path path, PathWalker& pathWalker, float movement) {
    int idx = pathWalker.currentIdx;
    float distance = pathWalker.currentDistanceToIdx - movement;
    // Borrows the length of the previous segment while the distance is negative. At index 1,
    // distance 1, a movement of 3 gives -2; a first segment of length 4 turns that into index 0,
    // distance 2. Landing exactly on the first point still returns true.
    while (distance < 0) {
        if (idx <= 0) {
            pathWalker = GetStartWalker(path);
            return false;
        }
        distance += GetSegmentLength(path, --idx);
    }
    pathWalker = {idx, distance, GetPosition(path, idx, distance)};
    return true;
}

Vector3 GetPosition(Path path, int currentIdx, float currentDistanceToIdx) {
    return Point(path, currentIdx) + Normalized(Segment(path, currentIdx)) * currentDistanceToIdx;
}

Vector3 GetDirection(Path path, const PathWalker& walker) { return Normalized(Segment(path, walker.currentIdx)); }

float GetLength(Path path) { return LengthBetween(path, 0, LastIdx(path)); }

float GetSegmentLength(Path path, int idx) { return Magnitude(Segment(path, idx)); }

float GetSignedDistance(Path path, const PathWalker& p1, const PathWalker& p2) {
    // LengthBetween counts upwards and would give 0 for the reverse order, hence the swap.
    if (p1.currentIdx < p2.currentIdx) return -GetSignedDistance(path, p2, p1);
    // With lengths 3 and 4, from p2 at index 0, distance 1 to p1 at index 1, distance 2: 3 - 1 + 2
    // = 4.
    return LengthBetween(path, p2.currentIdx, p1.currentIdx) - p2.currentDistanceToIdx + p1.currentDistanceToIdx;
}

PathWalker GetClosestPointOnPath(Path path, Vector3 pos) {
    if (path.size() < 2) throw std::out_of_range("The path has no segment");
    PathWalker closest = GetStartWalker(path);
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < LastIdx(path); ++i) {
        const Vector3 point = LineMath::GetClosestPointOnLineSegment(pos, path[i], path[i + 1]);
        const float sqrDistance = SqrMagnitude(point - pos);
        if (sqrDistance < best) {
            best = sqrDistance;
            closest = {i, Distance(path[i], point), point};
        }
    }
    return closest;
}

}  // namespace BroltLib::Math::PathMath
