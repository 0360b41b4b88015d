/*
 * Moves the player through the finish jump with its own arithmetic. In each frame a speed step
 * gives a wanted position, which is then held between two planes beyond the edge, above the flag's
 * hanging depth and within the flag's reach. The trail is laid upwards from the flag's start in
 * the same step. The edge is read once, in Awake, so a goal that moves later has no effect here.
 */
#include "game/level/jump/LevelCompleteJumpSystem.h"

#include "ecs/DTime.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/flag/FlagTrail.h"

namespace BroltGame::Systems {
namespace {

/// Gives the movement of this frame.
Vector3 Accelerate(LevelCompleteJumpComp& jump) {
    jump.jumpDelay -= DTime::deltaTime;
    if (jump.jumpDelay < 0) {
        // The exchange gives the old value and sets the flag, so the upward speed is granted once,
        // on the first frame after the delay.
        if (!std::exchange(jump.jumped, true)) jump.verticalSpeed = Constants::PlayerJumpSpeed;
        jump.verticalSpeed -= LevelCompleteJumpSystem::Gravity * DTime::deltaTime;
    }
    // This also runs during the delay and does not stop at zero. A speed of 4 is used up after
    // half a second, then turns negative and carries the player back to the edge.
    jump.forwardSpeed -= LevelCompleteJumpSystem::ForwardDeceleration * DTime::deltaTime;
    return (jump.forwardDirection * jump.forwardSpeed + Axis::Up * jump.verticalSpeed) * DTime::deltaTime;
}

void Calm(WaveEffectParamComp& wave) {
    constexpr float CalmingSpeed = 20;
    wave.waveHeight = MoveTowards(wave.waveHeight, 0, CalmingSpeed * DTime::deltaTime);
    wave.goToBackHeight = MoveTowards(wave.goToBackHeight, 0, CalmingSpeed * DTime::deltaTime);
}

}  // namespace

void LevelCompleteJumpSystem::Awake() {
    for (int i : *jumpGoalFilter) edgePos = jumpGoalFilter->Get2(i).transform->Position();
}

void LevelCompleteJumpSystem::Update() {
    for (int i : *jumpFilter) Step(i);
}

void LevelCompleteJumpSystem::Step(int row) {
    constexpr float TurnSpeed = 250;
    constexpr float RopeSlack = 0.25f;

    FakeFlagComp& flag = jumpFilter->Get1(row);
    Transform& player = *jumpFilter->Get2(row).transform;
    LevelCompleteJumpComp& jump = jumpFilter->Get3(row);
    TransformExtensions::BrxRotateTowards(player, Quaternion::LookRotation(jump.forwardDirection),
                                          TurnSpeed * DTime::deltaTime);

    Vector3 position = player.Position() + Accelerate(jump);
    const bool atEdge = Confine(position, jump, flag.length);

    const float hangingDepth = flag.length + flag.startTransform->LocalPosition().y;
    // A flag of length 6 whose start sits at local height 1 gives a depth of 7, so with the edge
    // at height 10 the player stops at 3.
    if (position.y < edgePos.y - hangingDepth) {
        position.y = edgePos.y - hangingDepth;
        jump.groundHit = true;
        jumpFilter->GetEntity(row).RemoveComponent<FlagPhysicsComp>();
    }

    RaiseTrail(flag, jump);
    if (jump.groundHit && atEdge) SendEvent<LevelEndComparisonSystem::JumpEndEventComp>();
    Calm(jumpFilter->Get4(row));
    // Acts as a rope. With a depth of 7, a position 5 out and 7 down is about 8.6 from the edge
    // and is pulled in to 7.25.
    player.SetPosition(MoveTowards(edgePos, position, hangingDepth + RopeSlack));
}

bool LevelCompleteJumpSystem::Confine(Vector3& position, LevelCompleteJumpComp& jump, float flagLength) const {
    constexpr float LeastReach = 5;
    constexpr float HangsBeyondEdge = 1;
    constexpr float Bounce = 0.1f;

    // A flag shorter than 5 still lets the player fly 5 units out.
    const Plane far = PlaneBeyondEdge(jump, std::max(flagLength, LeastReach));
    if (far.GetSide(position)) {
        position = far.ClosestPoint(position);
        // Forces the speed inwards whatever its sign was, so the player cannot stick to the far
        // plane.
        jump.forwardSpeed = -std::abs(jump.forwardSpeed);
    }

    const Plane edge = PlaneBeyondEdge(jump, HangsBeyondEdge);
    if (edge.GetSide(position)) {
        jump.passTheEdge = true;
        return false;
    }
    // Before the first crossing this side is the run-up and the position is left alone. Afterwards
    // the plane is a wall: a return at speed -4 leaves it at 0.4.
    if (jump.passTheEdge) {
        position = edge.ClosestPoint(position);
        jump.forwardSpeed = std::abs(jump.forwardSpeed) * Bounce;
    }
    return true;
}

void LevelCompleteJumpSystem::RaiseTrail(FakeFlagComp& flag, const LevelCompleteJumpComp& jump) const {
    constexpr float FreeEndBeyondEdge = 0.55f;
    constexpr float FallingSpeed = 15;
    constexpr float HangingSpeed = 150;

    const Plane wall = PlaneBeyondEdge(jump, FreeEndBeyondEdge);
    const float maxStep = (jump.groundHit ? HangingSpeed : FallingSpeed) * DTime::deltaTime;
    std::vector<Vector3>& trail = flag.pointPositions;

    trail.at(0) = flag.startTransform->Position();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const auto index = static_cast<float>(i);
        const Vector3 above = trail[0] + Axis::Up * (FlagTrail::PointStepLength * index);
        // The share grows from the player to the free end, which lies on the wall. With five
        // points, the middle one is drawn half way towards it. A trail of one point skips the
        // loop, so the division by zero does not arise.
        const Vector3 target = Lerp(above, wall.ClosestPoint(above), index / static_cast<float>(trail.size() - 1));
        trail[i] = MoveTowards(trail[i], target, maxStep);
    }
}

Plane LevelCompleteJumpSystem::PlaneBeyondEdge(const LevelCompleteJumpComp& jump, float distance) const {
    // The normal points along the jump, so GetSide is true for positions farther out than the
    // distance.
    return {jump.forwardDirection, edgePos + jump.forwardDirection * distance};
}

}  // namespace BroltGame::Systems
