#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/Timer.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/jump/JumpGoalComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Components {

/// On the camera during its last flight.
struct CameraCompleteEffectComp {
    Vector3 startPos;
    Vector3 targetPos;
    Quaternion startRotation;
    Quaternion targetRotation;
    Timer timer;
};

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

/// Swings the camera round the goal's left to face the hanging flag.
class CameraCompleteEffectSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(cameraFilter, jumpGoalFilter, playerFilter); }
    void Place(Transform& camera, const CameraCompleteEffectComp& flight) const;

    Filter<CameraCompleteEffectComp, TransformComp>* cameraFilter = nullptr;
    Filter<JumpGoalComp, TransformComp>* jumpGoalFilter = nullptr;
    Filter<FakeFlagComp, TransformComp>* playerFilter = nullptr;
    Vector3 jumpGoalRight = Axis::Right;
};

}  // namespace BroltGame::Systems
