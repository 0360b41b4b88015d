/*
 * Sets how often a road's mesh repeats along its spline, leaving the two kinds of flight path
 * alone.
 */
#include "game/level/track/RoadFixSystem.h"

#include "engine/scene/SceneObject.h"

namespace BroltGame::Systems {

void RoadFixSystem::Awake() {
    for (const Ref<SplineMesh>& road : splineData->splineMeshes) {
        const std::string& tag = road->spline->GetSceneObject().tag;
        if (tag == FlySplineTag || tag == FlyEndSplineTag) continue;
        // Rounding up covers the remainder: a length of 45 gives 3 segments.
        road->repeatCount = CeilToInt(road->spline->Length() / SegmentLength);
    }
}

}  // namespace BroltGame::Systems
