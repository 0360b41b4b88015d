/*
 * Moves the game between screens by tapping buttons and waiting for the scene that follows.
 * Arrival is judged by the count of scene loads together with the absence of the loader object, so
 * reloading the same scene counts as well. Callers work out the count to expect, and LeaveBy does
 * so before its tap. The choices at the end of the file tell the buttons apart by their
 * components.
 */
#include "tools/playtest/Navigation.h"

#include <fmt/core.h>

#include "engine/loop/SceneLoading.h"
#include "engine/scene/Scene.h"
#include "game/Launch.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/offer/LevelCharacterPopupController.h"
#include "game/screens/shop/ShopButtons.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/screens/widgets/HudTags.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/flow/SceneLoaderMono.h"

namespace Playtest {

using namespace BroltGame;

namespace {

// `loadCount` is the total to reach, not the number of loads to wait for.
void AwaitScene(Playthrough& game, int loadCount) {
    const auto arrived = [loadCount] {
        return SceneLoading::LoadCount() >= loadCount &&
               !Scene::FindObjectOfType<CustomSceneManager::SceneLoaderMono>();
    };
    game.WaitUntil(arrived, "the next scene");
}

// On level 7, "map" becomes "level-07-map".
std::string ShotName(const char* screen) {
    return fmt::format("level-{:02}-{}", CustomSceneManager::currentLevel, screen);
}

}  // namespace

void Boot(Playthrough& game) {
    SceneLoading::Load(Launch::BootScene);
    game.Step();
    // After the step the boot scene counts as loaded, and the game itself must load one more.
    AwaitScene(game, SceneLoading::LoadCount() + 1);
}

void BootIntoLevel(Playthrough& game, int level) {
    // Must come before Boot, which opens the level that the save has reached. The maximum keeps
    // progress: with level 12 unlocked, asking for 5 leaves 12, and level 5 is then loaded
    // separately below.
    CustomSceneManager::SetLastUnlockedLevel(std::max(level, CustomSceneManager::LastUnlockedLevel()));
    Boot(game);
    if (CustomSceneManager::currentLevel == level) return;

    CustomSceneManager::LoadLevelScene(level);
    AwaitScene(game, SceneLoading::LoadCount() + 1);
}

void LeaveBy(Playthrough& game, const ButtonChoice& choice) {
    // Read before the tap, since the load may already be counted by the time that TapButton
    // returns.
    const int nextLoad = SceneLoading::LoadCount() + 1;
    TapButton(game, choice);
    AwaitScene(game, nextLoad);
}

void OpenShop(Playthrough& game) { LeaveBy(game, ButtonWith<ShopButtonComp>("the shop button")); }

void CloseShop(Playthrough& game) {
    LeaveBy(game, ButtonWith<TheGame::Character::Components::CloseButtonComp>("the shop's close button"));
}

void AwaitContinueButton(Playthrough& game) {
    const auto offerIsUp = [] { return IsReachable(OfferCloseButton()); };
    const auto canContinue = [] { return IsReachable(ContinueButton()); };

    game.WaitUntil([&] { return offerIsUp() || canContinue(); }, ContinueButton().description);
    // The offer need not come at all; it is only dealt with when it stands in the way of the
    // continue button.
    if (canContinue()) return;
    game.Wait(PopupSeconds);
    game.Shoot(ShotName("offer"));
    TapButton(game, OfferCloseButton());
    game.WaitUntil(canContinue, ContinueButton().description);
}

void LeaveEndScreen(Playthrough& game) {
    // Asked once and without waiting, so the end screen must already be up: a skip button that is
    // not yet reachable makes the level pass for a completed one.
    const bool failed = IsReachable(SkipButton());
    if (!failed) AwaitContinueButton(game);
    LeaveBy(game, failed ? SkipButton() : ContinueButton());
}

void CrossMap(Playthrough& game) {
    constexpr float TravelSeconds = 4;
    game.Wait(TravelSeconds);
    game.Shoot(ShotName("map"));
    LeaveBy(game, ContinueButton());
}

void GoOnToNextLevel(Playthrough& game) {
    LeaveEndScreen(game);
    // Without a map in between, leaving the end screen has already led to the next level.
    if (SceneLoading::ActiveScene() == MapScene) CrossMap(game);
}

ButtonChoice ContinueButton() { return ButtonWith<ContinueButtonComp>("the continue button"); }

ButtonChoice RestartButton() { return ButtonWith<RestartButtonComp>("a restart button"); }

ButtonChoice SkipButton() { return ButtonWith<SkipRewardedComp>("the skip button"); }

ButtonChoice OfferCloseButton() {
    return {"the offer's close button", [](const Button& button) {
                const auto offer = button.GetSceneObject().GetComponentInParent<LevelCharacterPopupController>();
                // Comparing with the popup's own close button excludes the other buttons below the
                // same controller.
                return offer && offer->context.closeButton.Get() == &button;
            }};
}

}  // namespace Playtest
