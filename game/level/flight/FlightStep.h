#pragma once

#include "engine/scene/Transform.h"
#include "framework/Timer.h"
#include "game/level/movement/SplineWalkerComp.h"

namespace BroltGame {

/// One frame of a player in the air, who can follow its spline or still be carried on by its own momentum.
class FlightStep {
public:
    static constexpr float FlyTransitionDuration = 1.5f;

    /// Advances the walker along its spline, and `airPos` straight on.
    FlightStep(Transform& player, SplineWalkerComp& walker, Vector3& airPos);

    /// Puts the player on the spline, if it is this one and has not ended. Tells whether it did.
    bool Follow(Ref<SplineCurve> spline);

    /// Moves onto `next` when `timer` has not run yet. Then, until it has run out, eases the player from free flight
    /// onto the spline and from one speed to the other, and gives true.
    bool BlendOnto(Ref<SplineCurve> next, Timer& timer, float fromSpeed, float toSpeed);

private:
    Transform& player;
    SplineWalkerComp& walker;
    Vector3& airPos;
    /// In the frame of a change of splines this is still on the old one.
    SplineSample onSpline;
};

}  // namespace BroltGame
