/*
 * Translates the game's controller, systems and components into simple questions about the running
 * level. Find is the only way to get a view, and it makes sure that there is a controller and a
 * flag entity, which serves as the player. Each query then reads the live state through
 * `controller`, so nothing but the identity of the player is kept between calls.
 */
#include "tools/playtest/LevelView.h"

#include "engine/scene/Scene.h"
#include "game/LevelController.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/flight/FlyLevelEndSystem.h"
#include "game/level/movement/InputSystem.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "tools/playtest/Entities.h"

namespace Playtest {

using namespace BroltGame;

namespace {

// Searches the systems in order and returns the first that is a T or derives from it. The
// reference belongs to the controller and must not outlive it.
template <class T>
const T& SystemOf(const LevelController& controller) {
    for (const auto& system : controller.systemManager.Systems()) {
        if (const auto* found = dynamic_cast<const T*>(system.get())) return *found;
    }
    throw std::logic_error("the level lacks one of its systems");
}

}  // namespace

std::optional<LevelView> LevelView::Find() {
    const Ref<LevelController> controller = Scene::FindObjectOfType<LevelController>();
    if (!controller || EntitiesWith<FakeFlagComp>(controller->gameWorld).empty()) return std::nullopt;
    return LevelView(*controller);
}

// Taking the front is valid only because Find has already ruled out a world without a
// FakeFlagComp.
LevelView::LevelView(LevelController& controller)
    : controller(controller), player(EntitiesWith<FakeFlagComp>(controller.gameWorld).front()) {}

World& LevelView::GetWorld() const { return controller->gameWorld; }

// Builds the handle anew from index and generation, so that the world is reached through
// `controller` each time and not through the pointer stored in `player`.
Entity LevelView::Player() const { return {player.idx, player.generationId, &GetWorld()}; }

bool LevelView::IsBehindStartScreen() const { return controller->State().paused; }

// Covers both kinds of ending: a jump sets a flag in the state, while a flight shows as a
// component on the player. A level that is over counts too, so a failed run also ends the wait for
// the goal.
bool LevelView::HasReachedGoal() const {
    return controller->State().jumped || controller->State().IsLevelOver() ||
           Player().HasComponent<FlyLevelEndSystem::FlyComp>() || Player().HasComponent<FlyLevelEndSystem::FallComp>();
}

bool LevelView::ShowsEndScreen() const { return !SystemOf<PrototypeSystem>(*controller).active; }

float LevelView::Distance() const {
    const auto& walker = Player().GetComponent<SplineWalkerComp>();
    // The position is a share of the spline: 0.25 on a spline 200 long gives 50. The distance is
    // thus relative to the current spline and starts over when the walker changes to another.
    return static_cast<float>(walker.splinePos) * walker.spline->Length();
}

bool LevelView::CanSteer() const {
    return !SystemOf<InputSystem>(*controller).disabled && !Player().HasComponent<InputLockComp>();
}

float LevelView::SteeringTarget() const { return SystemOf<InputSystem>(*controller).TargetX(); }

float LevelView::FlagLength() const { return Player().GetComponent<FakeFlagComp>().length; }

const RenderTexture& LevelView::Canvas() const { return *Player().GetComponent<CanvasComp>().renderTexture; }

// Can be called at any time: without a completion entity the score is 0, and the fields left out
// here keep their defaults.
LevelOutcome LevelView::Outcome() const {
    using Completion = PrototypeSystem::LevelCompleteComp;
    const LevelSettings& settings = Scene::FindObjectOfType<LevelSettingsMono>()->levelSettings;
    const std::vector<Entity> completions = EntitiesWith<Completion>(GetWorld());
    return {
        .level = CustomSceneManager::currentLevel,
        .flag = settings.flagName,
        .horizontal = settings.horizontalFlag,
        .flyEnding = !EntitiesWith<FlyGoalComp>(GetWorld()).empty(),
        .completed = controller->State().levelCompleted,
        .score = completions.empty() ? 0 : completions.front().GetComponent<Completion>().score,
        .diamonds = controller->State().collectedDiamonds,
    };
}

}  // namespace Playtest
