/*
 * Forwards the scene's callbacks to the ECS systems and destroys the world at the end.
 */
#include "scene/binding/LeanLevelController.h"

#include "ecs/DTime.h"
#include "engine/core/Time.h"

namespace Brolt::BroltEcsSceneIntegration {

void LeanLevelController::Awake() {
    // Systems are added before injection, and both are done before any system wakes.
    AddSystems();
    OnInject();
    systemManager.Awake();
}

void LeanLevelController::Start() { systemManager.Start(); }

void LeanLevelController::FixedUpdate() {
    DTime::fixedDeltaTime = Time::FixedDeltaTime;
    systemManager.FixedUpdate();
}

void LeanLevelController::Update() {
    // Set before the systems run, so that they read this frame's time.
    DTime::deltaTime = Time::DeltaTime();
    systemManager.Update();
}

void LeanLevelController::LateUpdate() { systemManager.LateUpdate(); }

void LeanLevelController::OnDestroy() { gameWorld.Destroy(); }

}  // namespace Brolt::BroltEcsSceneIntegration
