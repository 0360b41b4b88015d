/*
 * Moves a player through one frame, given two candidate places: one on the spline and one in free
 * flight. The constructor advances both, so exactly one step may be made per player and frame;
 * Follow or BlendOnto then decides how they place the player.
 */
#include "game/level/flight/FlightStep.h"

#include "ecs/DTime.h"
#include "scene/tween/Easing.h"

namespace BroltGame {

FlightStep::FlightStep(Transform& player, SplineWalkerComp& walker, Vector3& airPos)
    : player(player), walker(walker), airPos(airPos) {
    walker.Advance(DTime::deltaTime);
    onSpline = walker.Pose();
    airPos += player.Forward() * (walker.speed * DTime::deltaTime);
}

bool FlightStep::Follow(Ref<SplineCurve> spline) {
    if (walker.spline != spline || walker.IsAtEnd()) return false;
    player.SetPositionAndRotation(onSpline.position, onSpline.Rotation());
    // Free flight is pinned to the spline here, so a later blend sets out from the player's last
    // place on it.
    airPos = onSpline.position;
    return true;
}

bool FlightStep::BlendOnto(Ref<SplineCurve> next, Timer& timer, float fromSpeed, float toSpeed) {
    // A timer that has not run marks the first call of a blend; once it runs, the walker is left
    // on `next`.
    if (timer.TimePassed() == 0) walker.MoveOnto(next);
    if (timer.Update(DTime::deltaTime)) return false;

    const float blend = Easing::SmoothStart2(timer.NormalizedTime());
    walker.speed = Lerp(fromSpeed, toSpeed, blend);
    player.SetPositionAndRotation(Lerp(airPos, onSpline.position, blend),
                                  Lerp(Quaternion::LookRotation(player.Forward()), onSpline.Rotation(), blend));
    return true;
}

}  // namespace BroltGame
