#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/comparison/FlagComparer.h"
#include "game/level/comparison/StampRecord.h"
#include "game/level/jump/LevelCompleteJumpSystem.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/level/stamps/StampComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::LevelEndComparisonSystem {

/// Once the flag hangs, scores each of its units and puts a sign in front of it.
class LevelCompleteComparisonSystem final : public System {
public:
    void Update() override;

    /// What the sign of a unit counts up to.
    static int Percentage(float similarity, float penalty);

private:
    void Fields(Injector& fill) override {
        fill(levelSettings, activatedStampFilter, jumpEndFilter, flagFilter, templateReferences, flagComparer);
    }
    bool ComputeStampPenalty() const { return !levelSettings->mandatoryStamps.empty(); }
    void PutUpSign(int unit, int percentage);

    LevelSettings* levelSettings = nullptr;
    Filter<StampComp, TriggerEnteredEventComp>* activatedStampFilter = nullptr;
    Filter<JumpEndEventComp>* jumpEndFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp>* flagFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    FlagComparer* flagComparer = nullptr;
    StampRecord stamps;
};

}  // namespace BroltGame::LevelEndComparisonSystem
