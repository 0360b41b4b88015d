#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/shared/LevelState.h"
#include "game/level/shared/TemplateReferences.h"

namespace BroltGame::Systems {

/// Serves the level's result: reports and records it, and puts up the end screen.
class PrototypeSystem final : public System {
public:
    struct LevelCompleteComp {
        float delay = 0;
        int score = 0;
    };

    struct LevelFailedComp {
        float delay = 0;
    };

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(levelCompleteFilter, levelFailedFilter, templateReferences, levelState);
    }
    void Complete(int score);
    void ShowEndScreen(const SceneObject& popupTemplate);

    Filter<LevelCompleteComp>* levelCompleteFilter = nullptr;
    Filter<LevelFailedComp>* levelFailedFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
};

/// Requests for a result. Only the first of each kind counts, and a completion wins over a failure.
namespace PrototypeUtils {

void LevelCompleted(World& world, int nStars, float delay);
void LevelFailed(World& world, float delay);
void RestartLevel();

}  // namespace PrototypeUtils

}  // namespace BroltGame::Systems
