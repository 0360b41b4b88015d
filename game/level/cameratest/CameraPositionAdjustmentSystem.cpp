/*
 * Joins the boxes of all targets into one and slides the first adjustable camera backwards along
 * its own view until that box fits its frustum. It happens once, in Awake, so boxes added or moved
 * later have no effect.
 */
#include "game/level/cameratest/CameraPositionAdjustmentSystem.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/SceneObject.h"

namespace BroltGame::CameraSystems {
namespace {

// A frustum is convex, so when all corners of a box are on the inner side of every plane, the
// whole box is in view.
bool SeesAll(const Camera& camera, std::span<const Vector3> points) {
    return std::ranges::all_of(camera.FrustumPlanes(), [&](const Plane& plane) {
        return std::ranges::all_of(points, [&](Vector3 point) { return plane.GetSide(point); });
    });
}

}  // namespace

void CamPosAdjustComp::Fields(FieldVisitor& field) {
    field("nSteps", nSteps);
    field("maxOffset", maxOffset);
}

void CamPosAdjustTargetSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("boxSize", boxSize);
}

void CamPosAdjustTargetSerialized::AddComponent(Entity entity, World&) {
    // The box is fixed in world space here and doesn't follow the object afterwards.
    entity.AddComponent<CamPosAdjustTargetComp>().bounds = {GetTransform().Position(), boxSize};
}

void CamPosAdjustTargetSerialized::OnDrawGizmos() {
    Gizmos::DrawWireCube(GetTransform().Position(), boxSize, Colors::Green);
}

void CameraPositionAdjustmentSystem::Awake() {
    if (cameraPosAdjustFilter->IsEmpty() || cameraPosAdjusterTargets->IsEmpty()) return;

    // Starts from a real box, since an empty one at the origin would pull the origin into view.
    // Meeting the first again in the loop changes nothing.
    Bounds all = cameraPosAdjusterTargets->Get1(0).bounds;
    for (int i : *cameraPosAdjusterTargets) all.Encapsulate(cameraPosAdjusterTargets->Get1(i).bounds);

    const CamPosAdjustComp& adjust = cameraPosAdjustFilter->Get1(0);
    Transform& transform = *cameraPosAdjustFilter->Get2(0).transform;
    Camera& camera = *transform.GetSceneObject().GetComponent<Camera>();
    // The result must be set even though the search moves the camera: when no step fits, the
    // camera is left at the last one tried, short of the farthest.
    transform.SetPosition(CalculateSafePositions(camera, all.Corners(), adjust.maxOffset, adjust.nSteps));
}

Vector3 CameraPositionAdjustmentSystem::CalculateSafePositions(Camera& cam, std::span<const Vector3> controlPoints,
                                                               float maxOffset, int nSteps) {
    Transform& transform = cam.GetTransform();
    const Vector3 start = transform.Position();
    if (nSteps <= 0) return start;

    const Vector3 farthest = start - transform.Forward() * maxOffset;
    for (int step = 0; step < nSteps; ++step) {
        // With 50 steps and an offset of 10 this tries 0, 0.2, 0.4 and so on up to 9.8. The full
        // 10 is returned below untested.
        transform.SetPosition(Lerp(start, farthest, static_cast<float>(step) / static_cast<float>(nSteps)));
        if (SeesAll(cam, controlPoints)) return transform.Position();
    }
    return farthest;
}

}  // namespace BroltGame::CameraSystems
