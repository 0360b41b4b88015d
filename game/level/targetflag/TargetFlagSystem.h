#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/targetflag/FlagUIComp.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::TargetFlag {

/// A gate whose left half chooses the first flag, and its right half the second.
struct TargetFlagGateComp {
    Ref<Image> flagImage1;
    Ref<Text> flagName1;
    Ref<Image> flagImage2;
    Ref<Text> flagName2;
    /// Offers the first flag alone.
    bool singleGate = false;

    void Fields(FieldVisitor& field);
};

class TargetFlagGateSerialized final : public SerializedValue<TargetFlagGateComp> {};

/// Lets the player choose the level's target flag.
class TargetFlagSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(triggeredTargetFilter, targetFlagGateFilter, playerFilter, levelSettings, flagUIFilter);
    }
    void Choose(const TargetFlagGateComp& gate);
    void ShowTarget();

    Filter<TargetFlagGateComp, TriggerEnteredEventComp>* triggeredTargetFilter = nullptr;
    Filter<TargetFlagGateComp>* targetFlagGateFilter = nullptr;
    Filter<PlayerComp>* playerFilter = nullptr;
    LevelSettings* levelSettings = nullptr;
    Filter<FlagUIComp, TransformComp>* flagUIFilter = nullptr;
};

}  // namespace BroltGame::TargetFlag
