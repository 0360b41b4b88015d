#pragma once

#include "ecs/SystemManager.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::CameraSystems {

/// Runs the camera test scene. W, A, S and D move the player; 1, 2 and space give the camera shakes and an offset.
///
/// Unlike the controllers of play it has no start pass and leaves the framework's clock alone.
class CameraTestController final : public Behaviour {
public:
    World gameWorld;
    SystemManager systemManager{gameWorld};
    Ref<SceneObjectEntity> playerSceneObjectEntity;

    void Fields(FieldVisitor& field) override;
    void Awake() override;
    void FixedUpdate() override { systemManager.FixedUpdate(); }
    void Update() override { systemManager.Update(); }
    void LateUpdate() override { systemManager.LateUpdate(); }
    void OnDestroy() override { gameWorld.Destroy(); }

private:
    class TestSystem;
};

}  // namespace BroltGame::CameraSystems
