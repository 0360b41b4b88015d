/*
 * Places the walkers at the start of the first spline and moves them along it each frame. Awake
 * sets the spline that Update relies on, and both finish with SetPose, which copies the walker's
 * state to its transform. Walkers with StopSplineWalkerComp are passed over.
 */
#include "game/level/movement/PlayerSplineMovementSystem.h"

#include "ecs/DTime.h"
#include "engine/scene/Transform.h"
#include "game/level/shared/Constants.h"

namespace BroltGame::Spline {

void PlayerSplineMovementSystem::Awake() {
    for (int i : *splineWalkerFilter) {
        SplineWalkerComp& walker = splineWalkerFilter->Get1(i);
        walker.spline = splineData->startSpline;
        walker.splinePos = walker.spline->Travel(0, Constants::PlayerSplineStartOffset);
        walker.speed = Constants::PlayerSpeed;
        SetPose(i);
    }
}

void PlayerSplineMovementSystem::Update() {
    // Brings a walker from a standstill to full speed in half a second.
    constexpr float Acceleration = 2 * Constants::PlayerSpeed;

    for (int i : *splineWalkerFilter) {
        SplineWalkerComp& walker = splineWalkerFilter->Get1(i);
        // A speed that was changed elsewhere returns gradually to the normal one.
        walker.speed = MoveTowards(walker.speed, Constants::PlayerSpeed, Acceleration * DTime::deltaTime);
        walker.Advance(DTime::deltaTime);
        SetPose(i);
    }
}

void PlayerSplineMovementSystem::SetPose(int row) {
    const SplineSample pose = splineWalkerFilter->Get1(row).Pose();
    splineWalkerFilter->Get2(row).transform->SetPositionAndRotation(pose.position, pose.Rotation());
}

}  // namespace BroltGame::Spline
