/*
 * Sets up a small world for trying out the follower camera by hand. Awake adds the systems, hands
 * over the shared state and then wakes them all; from there the controller's own callbacks drive
 * them. TestSystem reads the keyboard in Update, moving the player's transform directly but only
 * adding or removing components on the camera's entity.
 */
#include "game/level/cameratest/CameraTestController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/camera/FollowerCameraSystem.h"
#include "game/level/cameratest/CameraPositionAdjustmentSystem.h"
#include "game/level/cameratest/CameraShakeComp.h"
#include "game/level/shared/LevelState.h"
#include "scene/binding/LevelLoadingSystem.h"

namespace BroltGame::CameraSystems {
namespace {

void Steer(Transform& player) {
    constexpr float Speed = 10;
    constexpr float TurnSpeed = 200;  // degrees a second
    constexpr float MinMovement = 0.01f;

    Vector3 direction;
    if (Input::KeyHeld(Key::W)) direction += player.Forward();
    if (Input::KeyHeld(Key::S)) direction -= player.Forward();
    if (Input::KeyHeld(Key::A)) direction -= player.Right();
    if (Input::KeyHeld(Key::D)) direction += player.Right();
    // Opposite keys cancel out to nearly zero, which has no direction to normalize or to look
    // along.
    if (Magnitude(direction) <= MinMovement) return;

    // Normalized, so that two keys together go no faster than one.
    player.SetPosition(player.Position() + Normalized(direction) * (Speed * Time::DeltaTime()));
    // Stepping back keeps the player's facing. Turning towards the movement would swing its
    // forward axis round, and S would then lead the other way.
    if (Input::KeyHeld(Key::S)) return;
    TransformExtensions::BrxRotateTowards(player, Quaternion::LookRotation(direction), TurnSpeed * Time::DeltaTime());
}

void ShakeOnKeys(Entity camera) {
    constexpr float Duration = 0.25f;
    constexpr int Samples = 8;
    constexpr float ShakeAmount = 1;
    constexpr float PunchAmount = 0.25f;

    if (Input::KeyDown(Key::Alpha1)) camera.AddComponent<CameraShakeComp>().RandomShake(Duration, ShakeAmount, Samples);
    if (Input::KeyDown(Key::Alpha2)) {
        // The punch begins as a push straight back and turns random over its 8 samples, which span
        // a quarter of a second.
        camera.AddComponent<CameraShakeComp>().PunchShake(Axis::Back, Duration, PunchAmount, Samples);
    }
}

void ToggleFrontView(Entity camera) {
    constexpr float Ahead = 15;
    // The component's presence is the switch itself, so no separate flag can fall out of step with
    // it.
    if (camera.HasComponent<CameraCustomOffset>()) {
        camera.RemoveComponent<CameraCustomOffset>();
    } else {
        camera.AddComponent<CameraCustomOffset>() = {Axis::Forward * Ahead, Quaternion::Euler(0, 180, 0)};
    }
}

}  // namespace

// Finds the camera by FollowerCamComp, the same component that FollowerCameraSystem looks for. The
// player isn't found by filter; the controller has to set it before the first Update.
class CameraTestController::TestSystem final : public System {
public:
    Ref<SceneObjectEntity> playerSceneObjectEntity;

    void Update() override {
        // Outside the loop, so the player moves once a frame however many cameras there are.
        Steer(playerSceneObjectEntity->GetTransform());
        for (int i : *cameraFilter) {
            ShakeOnKeys(cameraFilter->GetEntity(i));
            if (Input::KeyDown(Key::Space)) ToggleFrontView(cameraFilter->GetEntity(i));
        }
    }

private:
    void Fields(Injector& fill) override { fill(cameraFilter); }

    Filter<FollowerCamComp>* cameraFilter = nullptr;
};

void CameraTestController::Fields(FieldVisitor& field) {
    field.Required("playerSceneObjectEntity", playerSceneObjectEntity);
}

void CameraTestController::Awake() {
    systemManager.AddSystem<LevelLoadingSystem>();
    // Has to come before FollowerCameraSystem, which measures its offset from wherever the camera
    // stands in its own Awake. The other way round, the follower would keep the distance from
    // before the adjustment.
    systemManager.AddSystem<CameraPositionAdjustmentSystem>();
    systemManager.AddSystem<FollowerCameraSystem>();
    systemManager.AddSystem<TestSystem>().playerSceneObjectEntity = playerSceneObjectEntity;
    // A fresh state made for this scene alone, handed over before any system wakes.
    systemManager.Inject(std::make_shared<LevelState>());
    systemManager.Awake();
}

}  // namespace BroltGame::CameraSystems
