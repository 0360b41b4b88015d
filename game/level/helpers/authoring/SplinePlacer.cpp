/*
 * Names the placer's settings to a visitor and finds it a spline, either on validation or on
 * request.
 */
#include "game/level/helpers/authoring/SplinePlacer.h"

#include "engine/scene/SceneObject.h"
#include "game/level/track/SplinePositionComp.h"

namespace BroltGame {

void SplinePlacer::Fields(FieldVisitor& field) {
    field("templates", templates);
    field("stepDistance", stepDistance);
    field("width", width);
    field("height", height);
    field("rotation", rotation);
    field("scale", scale);
    field("mirrorPositions", mirrorPositions);
    field("mirrorRotations", mirrorRotations);
    field("mirrorScale", mirrorScale);
    field("mirrorHeights", mirrorHeights);
    field("rotateAlongSpline", rotateAlongSpline);
    field("spline", spline);
    field("seed", seed);
}

void SplinePlacer::OnValidate() {
    // A spline that has been chosen already survives validation.
    if (!spline) SplinePositionSerialized::ProjectInOwnFile(GetTransform(), spline);
}

// Replaces the reference whatever it held, unlike OnValidate, and goes by the object's position at
// the time of the call.
void SplinePlacer::AutoFindSpline() { spline = SplinePositionSerialized::GetClosestSpline(GetTransform().Position()); }

}  // namespace BroltGame
