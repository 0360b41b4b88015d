/*
 * Works out where a walker stands, moves it to another spline and lists its stored fields.
 */
#include "game/level/movement/SplineWalkerComp.h"

namespace BroltGame::Spline {

SplineSample SplineWalkerComp::Pose() const {
    SplineSample sample = spline->Evaluate(splinePos);
    sample.position += sample.Right() * posX;
    return sample;
}

void SplineWalkerComp::MoveOnto(Ref<SplineCurve> next) {
    spline = next;
    // Positions run from 0 to 1 on each spline; speed and lane carry over.
    splinePos = 0;
}

void SplineWalkerComp::Fields(FieldVisitor& field) {
    field("speed", speed);
    field("splinePos", splinePos);
    field("posX", posX);
    field("spline", spline);
}

}  // namespace BroltGame::Spline
