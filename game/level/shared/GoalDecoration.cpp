/*
 * Turns a goal's light a little on each call and sends its label off with a tween that runs on in
 * the given world.
 */
#include "game/level/shared/GoalDecoration.h"

#include "ecs/DTime.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::GoalDecoration {

void TurnLight(Transform& light) {
    constexpr float DegreesPerSecond = 30;
    // Scaled by the frame time: a frame of 0.02 seconds turns it by 0.6 degrees.
    light.SetLocalRotation(light.LocalRotation() * Quaternion::Euler(0, 0, DegreesPerSecond * DTime::deltaTime));
}

void LaunchLabel(Transform& label, World& world) {
    constexpr float Duration = 1;
    constexpr Vector3 Away{0, 100, 0};
    TweenExtensions::Tween(label.GetSceneObject(), world).Move(Duration, Away, Easing::SmoothStart2).Start();
}

}  // namespace BroltGame::GoalDecoration
