/*
 * Ends a level on request. Other code calls PrototypeUtils, which adds an entity with a win or a
 * loss and a delay; Update finds it, sets the matching flag in the shared level state at once, and
 * opens the popup when the delay has run out. A win is also reported and recorded before its popup
 * opens.
 */
#include "game/level/shared/PrototypeSystem.h"

#include "ecs/DTime.h"
#include "ecs/World.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/SceneObjectEntity.h"
#include "services/Publisher.h"
#include "services/Services.h"

namespace BroltGame::Systems {
namespace {

/// Tests before it counts down, so that a delay of 0 is over at once.
bool IsOver(float& delay) {
    // With a delay of 0.03 and frames of 0.02 seconds, two calls count down and the third returns
    // true.
    if (delay <= 0) return true;
    delay -= DTime::deltaTime;
    return false;
}

std::string LevelText() { return std::to_string(CustomSceneManager::currentLevel); }

}  // namespace

void PrototypeSystem::Awake() { Services::GetPublisher().OnGameStarted(LevelText()); }

void PrototypeSystem::Update() {
    // A win goes first: while such a request exists, a loss is not looked at. Of several wins,
    // only the first in the filter counts.
    if (!levelCompleteFilter->IsEmpty()) {
        levelState->levelCompleted = true;
        LevelCompleteComp& request = levelCompleteFilter->Get1(0);
        if (IsOver(request.delay)) Complete(request.score);
    } else if (!levelFailedFilter->IsEmpty()) {
        levelState->levelFailed = true;
        if (IsOver(levelFailedFilter->Get1(0).delay)) ShowEndScreen(*templateReferences->levelFailedPopupTemplate);
    }
}

void PrototypeSystem::Complete(int score) {
    // Reported before LevelComplete runs, with the level number as it stands until then.
    Services::GetPublisher().OnGameFinished(true, static_cast<float>(score), LevelText());
    CustomSceneManager::LevelComplete();
    PlayerData::AddCompletedLevel();
    ShowEndScreen(*templateReferences->levelCompletePopupTemplate);
}

void PrototypeSystem::ShowEndScreen(const SceneObject& popupTemplate) {
    // The request stays in its filter, so without this each further update would open another
    // popup and record the win again.
    active = false;
    SceneObjectEntity::CreateEntityRecursive(*world, popupTemplate);
}

void PrototypeUtils::LevelCompleted(World& world, int nStars, float delay) {
    // The stars become the request's score, which Complete reports as a float.
    world.NewEntity().AddComponent<PrototypeSystem::LevelCompleteComp>() = {delay, nStars};
}

void PrototypeUtils::LevelFailed(World& world, float delay) {
    world.NewEntity().AddComponent<PrototypeSystem::LevelFailedComp>() = {delay};
}

void PrototypeUtils::RestartLevel() { CustomSceneManager::RestartLevel(); }

}  // namespace BroltGame::Systems
