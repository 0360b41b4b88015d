/*
 * Measures at the start how the camera stands to its target, then rebuilds the camera's place from
 * that each frame. Awake stores the offset and relative rotation, LateUpdate stretches the offset
 * for the flag's length, and Place turns both by a heading and applies them. The heading comes
 * from the track while the target walks it, and otherwise from the target itself. Only the first
 * camera and the first target count.
 */
#include "game/level/camera/FollowerCameraSystem.h"

#include "ecs/DTime.h"
#include "game/level/flight/FlyLevelEndSystem.h"
#include "game/level/flight/FlyingPointComp.h"
#include "game/level/movement/SplineWalkerComp.h"

namespace BroltGame::CameraSystems {
namespace {

// Looks up the rotation at a point further along the track, so the camera begins to turn before
// the target reaches a bend.
Quaternion HeadingAt(const SplineCurve& spline, double percent) {
    return spline.Evaluate(spline.Travel(percent, FollowerCameraSystem::ForwardLookDistance)).Rotation();
}

void MakeRoomFor(const FakeFlagComp& flag, FollowerCamComp& camera) {
    constexpr float ShortFlag = 12;
    constexpr float LongFlag = 37;
    constexpr float Eagerness = 10;

    // A flag of length 24.5 is halfway: (24.5 - 12) / 25 = 0.5, so the offset wanted lies midway
    // between the two.
    const Vector3 wanted =
        Lerp(camera.initPositionOffset, camera.maxPositionOffset, (flag.length - ShortFlag) / (LongFlag - ShortFlag));
    // Closes a share of the remaining gap each frame: at 0.02 seconds a frame that is 10 * 0.02 =
    // 0.2, a fifth of it.
    camera.positionOffset = Lerp(camera.positionOffset, wanted, Eagerness * DTime::deltaTime);
}

}  // namespace

void FollowerCameraSystem::Awake() {
    constexpr Vector3 LongFlagOffset{0, 28.5f, -48.7f};
    constexpr float LongFlagPitch = 42;

    if (!HasCameraAndTarget()) return;
    const Transform& camera = *followerCameraFilter->Get2(0).transform;
    const Transform& target = *targetFilter->Get2(0).transform;
    // Taken in world axes but later turned by the heading, so it reproduces the scene's view when
    // the heading starts unrotated.
    const Vector3 offset = camera.Position() - target.Position();
    followerCameraFilter->Get1(0) = {.initPositionOffset = offset,
                                     .maxPositionOffset = LongFlagOffset,
                                     .initRotation = camera.Rotation(),
                                     .maxRotation = Quaternion::Euler(LongFlagPitch, 0, 0),
                                     .positionOffset = offset,
                                     .localRotation = Inverse(target.Rotation()) * camera.Rotation()};

    if (!splineData || !splineData->startSpline) return;
    const SplineCurve& track = *splineData->startSpline;
    // The first view is built from the start point on the track, not from where the target stands
    // in the scene.
    const double start = track.Travel(0, Constants::PlayerSplineStartOffset);
    Place(track.Evaluate(start).position, HeadingAt(track, start));
}

void FollowerCameraSystem::LateUpdate() {
    if (!HasCameraAndTarget()) return;
    for (int i : *fakeFlagFilter) MakeRoomFor(fakeFlagFilter->Get1(i), followerCameraFilter->Get1(0));
    Place(targetFilter->Get2(0).transform->Position(), Heading());
}

Quaternion FollowerCameraSystem::Heading() const {
    Entity target = targetFilter->GetEntity(0);
    // Two distinct components share the name FlyComp, and either one means that the target has
    // left the track.
    const bool flying = target.HasComponent<FlyComp>() || target.HasComponent<FlyLevelEndSystem::FlyComp>();
    if (flying || !splineData || !target.HasComponent<SplineWalkerComp>())
        return targetFilter->Get2(0).transform->Rotation();

    const SplineWalkerComp& walker = target.GetComponent<SplineWalkerComp>();
    return HeadingAt(*walker.spline, walker.splinePos);
}

void FollowerCameraSystem::Place(Vector3 target, Quaternion heading) {
    const FollowerCamComp& camera = followerCameraFilter->Get1(0);
    // With a heading of 90 degrees about y, an offset of (0, 10, -10) becomes (-10, 10, 0), which
    // is still behind the target.
    followerCameraFilter->Get2(0).transform->SetPositionAndRotation(target + heading * camera.positionOffset,
                                                                    heading * camera.localRotation);
}

}  // namespace BroltGame::CameraSystems
