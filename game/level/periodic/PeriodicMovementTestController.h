#pragma once

#include "game/level/periodic/PeriodicTransformationSystem.h"
#include "scene/binding/EasyLevelController.h"
#include "scene/binding/LevelLoadingSystem.h"

namespace BroltPlugins::PeriodicMovement {

/// Runs a scene that has nothing but sliding and swinging props.
class PeriodicMovementTestController final : public EasyLevelController {
private:
    void OnInject() override {}

    void AddSystems() override {
        systemManager.AddSystem<LevelLoadingSystem>();
        systemManager.AddSystem<PeriodicTransformationSystem>();
    }
};

}  // namespace BroltPlugins::PeriodicMovement
