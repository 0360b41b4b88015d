#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "framework/Namespaces.h"

namespace BroltLib::Math {

/// A place on a path: so far along the segment that begins at point `currentIdx`.
struct PathWalker {
    int currentIdx = 0;
    float currentDistanceToIdx = 0;
    Vector3 currentPosition;
};

/// Arc lengths along a polyline. A point or segment that the path lacks throws std::out_of_range.
namespace PathMath {

/// A `std::vector`, an array or a `DynamicArray` of points converts to this.
using Path = std::span<const Vector3>;

PathWalker GetStartWalker(Path path);

/// At the end of the last segment.
PathWalker GetEndWalker(Path path);

/// True when the walker has reached the last point. It then stands *on* that point, where no segment begins, so it
/// has no direction.
bool Walk(Path path, PathWalker& pathWalker, float movement);

/// The opposite sense of Walk: false when the walker has passed the first point, where it then stays.
bool WalkBack(Path path, PathWalker& pathWalker, float movement);

Vector3 GetPosition(Path path, int currentIdx, float currentDistanceToIdx);

/// Zero on a segment without length.
Vector3 GetDirection(Path path, const PathWalker& walker);

float GetLength(Path path);
float GetSegmentLength(Path path, int idx);

/// Positive when `p1` lies further along than `p2`.
float GetSignedDistance(Path path, const PathWalker& p1, const PathWalker& p2);

/// A point that two segments share belongs to the earlier one.
PathWalker GetClosestPointOnPath(Path path, Vector3 pos);

/// The component whose object is nearest, the first on ties; null for an empty list.
template <class T>
Ref<T> GetClosestPoint(Vector3 pos, const std::vector<Ref<T>>& list) {
    Ref<T> closest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<T>& item : list) {
        const float sqrDistance = SqrMagnitude(item->GetTransform().Position() - pos);
        if (sqrDistance < best) {
            best = sqrDistance;
            closest = item;
        }
    }
    return closest;
}

}  // namespace PathMath

}  // namespace BroltLib::Math
