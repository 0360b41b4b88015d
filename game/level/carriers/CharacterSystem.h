#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/carriers/CharacterComp.h"
#include "game/level/carriers/PlayerComp.h"
#include "scene/binding/TransformComp.h"
#include "scene/objects/AnimatorComp.h"

namespace BroltGame::Systems {

/// Puts the player's chosen character in the carriers' places, and every character into its carrying pose.
class CharacterSystem final : public System {
public:
    void Awake() override;

    /// For the hand that is nearer to the middle.
    static void StartCarrying(Entity character);

private:
    void Fields(Injector& fill) override { fill(playerFilter, characterFilter); }

    Filter<PlayerComp>* playerFilter = nullptr;
    Filter<CharacterComp, AnimatorComp, TransformComp>* characterFilter = nullptr;
};

}  // namespace BroltGame::Systems
