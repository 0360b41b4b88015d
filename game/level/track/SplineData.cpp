/*
 * Picks the starting spline out of a list, and projects a point onto whichever of the level's
 * tracks lies nearest.
 */
#include "game/level/track/SplineData.h"

#include <limits>

#include "engine/scene/SceneObject.h"

namespace BroltGame::Spline {

Ref<SplineCurve> SplineData::FindStart(std::span<const Ref<SplineCurve>> splines) {
    for (const Ref<SplineCurve>& spline : splines) {
        if (splines.size() == 1 || spline->GetSceneObject().tag == StartSplineTag) return spline;
    }
    return nullptr;
}

SplineSample SplineData::Project(Vector3 point, Ref<SplineCurve>& spline) const {
    // Cleared first, so that a value the caller passed in does not outlive a search without
    // tracks.
    spline = nullptr;
    SplineSample nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<SplineCurve>& candidate : splines) {
        const SplineSample sample = candidate->Project(point);
        const float distance = Distance(sample.position, point);
        // Distances of 3, 2 and 2 keep the second track.
        if (distance >= best) continue;
        best = distance;
        nearest = sample;
        spline = candidate;
    }
    return nearest;
}

}  // namespace BroltGame::Spline
