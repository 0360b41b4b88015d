/*
 * Declares the system that waits for an entered goal, with the filters through which it reaches
 * the goal, the player and the cameras. Its private steps are meant for a single pass through
 * Update, which runs them in a fixed order.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/camera/FollowerCamComp.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/jump/JumpGoalComp.h"
#include "game/level/shared/LevelState.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Systems {

/// Ends the run at the goal, once: holds the game for an advert, after which the jump begins.
class JumpGoalSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(jumpGoalEnteredFilter, jumpGoalEffectFilter, fakeFlagFilter, cameraFilter, levelState);
    }
    void Celebrate(const JumpGoalComp& goal);
    void SendCamerasTo(const Transform& finalPose);
    /// Gives the carriers.
    std::vector<Entity> LetPlayerGo(Vector3 direction);

    // Empty as long as no goal has an entered event, which is how Update knows to stop early.
    Filter<JumpGoalComp, TriggerEnteredEventComp, TransformComp>* jumpGoalEnteredFilter = nullptr;
    Filter<JumpGoalComp>* jumpGoalEffectFilter = nullptr;
    // The entity found here is the player, which also holds PlayerComp until LetPlayerGo removes
    // it.
    Filter<FakeFlagComp, TransformComp, WaveEffectParamComp, CanvasComp>* fakeFlagFilter = nullptr;
    Filter<FollowerCamComp, TransformComp>* cameraFilter = nullptr;
    LevelState* levelState = nullptr;
    Lifetime lifetime;
};

}  // namespace BroltGame::Systems
