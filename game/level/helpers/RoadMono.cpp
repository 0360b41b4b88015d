/*
 * Fits a road to its spline's length, once in Awake.
 */
#include "game/level/helpers/RoadMono.h"

#include "engine/scene/SceneObject.h"
#include "engine/shapes/SplineMesh.h"
#include "engine/spline/SplineCurve.h"
#include "game/level/track/RoadFixSystem.h"

namespace BroltGame {

void RoadMono::Awake() {
    SplineMesh& road = *GetSceneObject().GetComponent<SplineMesh>();
    const float length = road.spline->Length();
    // Segments are rounded up to whole ones, the texture is not: a length of 90 shows it 1.5
    // times.
    road.repeatCount = CeilToInt(length / RoadFixSystem::SegmentLength);
    road.OwnMaterial()->SetMainTextureScale({1, length / TextureLength});
}

}  // namespace BroltGame
