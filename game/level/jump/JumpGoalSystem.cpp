/*
 * Turns the goal's light and, on the frame in which the goal is entered, ends the run. It
 * celebrates first, then swaps the components on the cameras and the player for those of the
 * finishing sequence, and last disables the game's systems while an interstitial is requested. The
 * advert's callback enables them again and starts the carriers' jump.
 */
#include "game/level/jump/JumpGoalSystem.h"

#include "ecs/SystemManager.h"
#include "game/level/carriers/Carriers.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/jump/CameraCompleteEffectSystem.h"
#include "game/level/jump/LevelCompleteJumpSystem.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/shared/GoalDecoration.h"
#include "game/shell/feedback/SoundManager.h"
#include "services/Publisher.h"
#include "services/Services.h"

namespace BroltGame::Systems {

void JumpGoalSystem::Update() {
    // Comes before the early return, because the light has to turn while nobody has reached the
    // goal.
    for (int i : *jumpGoalEffectFilter) GoalDecoration::TurnLight(*jumpGoalEffectFilter->Get1(i).lightEffectTransform);
    if (jumpGoalEnteredFilter->IsEmpty()) return;

    active = false;
    levelState->jumped = true;
    jumpGoalEnteredFilter->GetEntity(0).RemoveComponent<TriggerComp>();

    const JumpGoalComp& goal = jumpGoalEnteredFilter->Get1(0);
    Celebrate(goal);
    SendCamerasTo(*goal.cameraTransform);
    const std::vector<Entity> carriers = LetPlayerGo(jumpGoalEnteredFilter->Get3(0).transform->Forward());

    manager->DisableSystems(GameSystemGroup);
    // The carriers are captured by value, since the local list is gone by the time a later
    // callback runs.
    Services::GetPublisher().ShowInterstitial(lifetime, [this, carriers] {
        manager->EnableSystems(GameSystemGroup);
        Carriers::PlayJump(carriers);
    });
}

void JumpGoalSystem::Celebrate(const JumpGoalComp& goal) {
    GoalDecoration::LaunchLabel(*goal.finishTextTransform, *world);
    SoundManager::Instance()->confetti.Play();
    for (const Ref<SceneObject>& confetti : goal.confetties) confetti->SetActive(true);
}

void JumpGoalSystem::SendCamerasTo(const Transform& finalPose) {
    for (int i : *cameraFilter) {
        const Transform& camera = *cameraFilter->Get2(i).transform;
        Entity entity = cameraFilter->GetEntity(i);
        // The filter asks for this component, so taking it off also drops the camera from the
        // filter.
        entity.RemoveComponent<FollowerCamComp>();
        entity.AddComponent<CameraCompleteEffectComp>() = {camera.Position(), finalPose.Position(), camera.Rotation(),
                                                           finalPose.Rotation(),
                                                           Timer(Constants::LevelCompleteCamEffectDuration)};
    }
}

std::vector<Entity> JumpGoalSystem::LetPlayerGo(Vector3 direction) {
    Entity player = fakeFlagFilter->GetEntity(0);
    // A copy, because the list's owner is removed from the player below.
    std::vector<Entity> carriers = player.GetComponent<PlayerComp>().characterEntities;

    player.AddComponent<LevelCompleteJumpComp>() = {.jumpDelay = Constants::PlayerJumpDelay,
                                                    .forwardSpeed = Constants::PlayerJumpForwardSpeed,
                                                    .forwardDirection = direction,
                                                    .characterEntities = carriers};
    // Without this component the player no longer matches the filters that ask for it, so
    // FlagExtensionWithPeopleSystem stops sliding pieces in.
    player.RemoveComponent<PlayerComp>();
    player.AddComponent<StopSplineWalkerComp>();
    return carriers;
}

}  // namespace BroltGame::Systems
