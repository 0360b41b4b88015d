/*
 * Flies the camera along a curve and then turns it to its final rotation. Update advances the
 * timer of each flight, and Place works out the pose from the normalized time alone.
 */
#include "game/level/jump/CameraCompleteEffectSystem.h"

#include "ecs/DTime.h"
#include "framework/math/BezierMath.h"
#include "scene/tween/Easing.h"

namespace BroltGame::Systems {

void CameraCompleteEffectSystem::Awake() {
    // With several goals the last one counts; with none the default axis stays.
    for (int i : *jumpGoalFilter) jumpGoalRight = jumpGoalFilter->Get2(i).transform->Right();
}

void CameraCompleteEffectSystem::Update() {
    for (int i : *cameraFilter) {
        CameraCompleteEffectComp& flight = cameraFilter->Get1(i);
        if (flight.timer.Update(DTime::deltaTime)) {
            cameraFilter->GetEntity(i).RemoveComponent<CameraCompleteEffectComp>();
        } else {
            Place(*cameraFilter->Get2(i).transform, flight);
        }
    }
}

void CameraCompleteEffectSystem::Place(Transform& camera, const CameraCompleteEffectComp& flight) const {
    constexpr float SwingOut = 50;
    constexpr Vector3 SwingUp{0, 5, 0};
    // The camera travels for this share of the time, watching the player, and uses the rest to turn.
    constexpr float Travelling = 0.8f;

    const float t = flight.timer.NormalizedTime();
    // Serves as both inner points. Halfway, the curve is three quarters of the way out to it: 37.5
    // to the left and 3.75 above the midpoint.
    const Vector3 control = (flight.startPos + flight.targetPos) / 2.0f - jumpGoalRight * SwingOut + SwingUp;
    const Vector3 position = BezierMath::GetPoint(flight.startPos, control, control, flight.targetPos, t / Travelling);

    // Needs at least one entity in the filter during a flight.
    const Quaternion watching = Quaternion::LookRotation(playerFilter->Get2(0).transform->Position() - position);
    // Stays 0 up to 0.8; at 0.9 the clamped share is 0.5.
    const float turned = Easing::SmoothStop2(Clamp01((t - Travelling) / (1 - Travelling)));
    camera.SetPositionAndRotation(position, Slerp(watching, flight.targetRotation, turned));
}

}  // namespace BroltGame::Systems
