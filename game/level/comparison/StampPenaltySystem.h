#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/comparison/StampRecord.h"
#include "game/level/shared/LevelState.h"
#include "game/level/stamps/StampComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Systems {

/// Keeps the penalty current for the comparisons on the track. It is 0 until the first stamp.
class StampPenaltySystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(levelSettings, activatedStampFilter, levelState); }

    LevelSettings* levelSettings = nullptr;
    Filter<StampComp, TriggerEnteredEventComp>* activatedStampFilter = nullptr;
    LevelState* levelState = nullptr;
    StampRecord stamps;
};

}  // namespace BroltGame::Systems
