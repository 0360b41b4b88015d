#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/Timer.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/flag/FlagResizer.h"
#include "game/level/length/FlagExtensionWithPeopleComp.h"
#include "game/level/shared/LevelState.h"
#include "scene/binding/TransformComp.h"
#include "scene/objects/AnimatorComp.h"

namespace BroltGame::Systems {

/// Joins each piece that the player touches on at the flag's start, and lines its carriers up with the others.
class FlagExtensionWithPeopleSystem final : public System {
public:
    struct CollectedComp {
        Vector3 startPos;
        Timer timer;
    };

    struct CharacterOrderInfoComp {
        bool left = false;
        /// In order of joining that side.
        int idx = 0;
    };

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(triggeredExtensionFilter, flagExtensionWithPeopleFilter, collectedExtensionFilter, playerFilter,
             characterFilter, templateReferences, levelState);
    }
    void Prepare(FlagExtensionWithPeopleComp& extension);
    void GivePlaceInRow(Entity carrier);
    void KeepRows();
    void Recruit(const FlagExtensionWithPeopleComp& extension);
    /// True once the piece of that row has become part of the flag.
    bool SlideIn(int row);

    Filter<FlagExtensionWithPeopleComp, TransformComp, TriggerEnteredEventComp>* triggeredExtensionFilter = nullptr;
    Filter<FlagExtensionWithPeopleComp>* flagExtensionWithPeopleFilter = nullptr;
    Filter<FlagExtensionWithPeopleComp, CollectedComp, TransformComp>* collectedExtensionFilter = nullptr;
    Filter<PlayerComp, TransformComp, FakeFlagComp, CanvasComp>* playerFilter = nullptr;
    Filter<CharacterComp, CharacterOrderInfoComp, TransformComp, AnimatorComp>* characterFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelState* levelState = nullptr;
    FlagResizer resizer;
    // The number of carriers on each side.
    int leftIdx = 0;
    int rightIdx = 0;
};

}  // namespace BroltGame::Systems
