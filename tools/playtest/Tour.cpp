/*
 * Walks the game through its screens in one fixed order, shooting each. Each visit starts from the
 * screen where the one before it ended, so the steps cannot be reordered freely. The level is
 * played twice, first to fail and then to win, because each outcome leads to its own end screen.
 */
#include "tools/playtest/Tour.h"

#include <fmt/core.h>

#include "engine/input/Screen.h"
#include "engine/loop/SceneLoading.h"
#include "engine/scene/Scene.h"
#include "game/screens/console/DevWindow.h"
#include "game/screens/console/DevWindowListener.h"
#include "game/screens/selection/LevelSelectionUIComp.h"
#include "game/screens/shop/CharacterPanelComp.h"
#include "game/screens/start/StartPopupComps.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/LeanLevelController.h"
#include "services/standins/PlaceholderCard.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Navigation.h"

namespace Playtest {
namespace {

using namespace BroltGame;

// The wait comes first, to give a popup that was just asked for time to open before the shot.
void Look(Playthrough& game, const std::string& screen) {
    game.Wait(PopupSeconds);
    game.Shoot(screen);
}

void VisitPrivacySettings(Playthrough& game) {
    TapButton(game, ButtonWith<PolicyButtonComp>("the privacy button"));
    game.WaitUntil(Services::PlaceholderCard::IsShowing, "the privacy settings");
    Look(game, "privacy");
    TapButton(game, AnyButton());
}

void VisitLevelSelection(Playthrough& game) {
    TapButton(game, ButtonWith<ChooseFlagComp>("the flag-choice button"));
    Look(game, "rewarded-video");
    const ButtonChoice level = ButtonWith<LevelSelection::LevelSelectionUIComp>("a level's button");
    // Nothing here closes the video; the visit goes on once a level's button can be reached.
    game.WaitUntil([&] { return IsReachable(level); }, level.description);
    Look(game, "level-selection");
    LeaveBy(game, level);
}

void VisitConsole(Playthrough& game) {
    using namespace DeveloperWindow;

    const Ref<DevWindowListener> listener = Scene::FindObjectOfType<DevWindowListener>();
    if (!listener) throw Stuck(fmt::format("scene '{}' does not listen for the console", SceneLoading::ActiveScene()));
    for (const int side : listener->sequence) {
        // Taps land at 40% or 60% of the width: on a 1000 by 2000 screen, left is (400, 1200).
        game.Tap(Screen::Size() * Vector2{side == DevWindowListener::left ? 0.4f : 0.6f, 0.6f});
    }
    game.WaitUntil([] { return static_cast<bool>(Scene::FindObjectOfType<DevWindow>()); }, "the console");
    Look(game, "console");
    TapButton(game, ThisButton(Scene::FindObjectOfType<DevWindow>()->closeButton));
}

}  // namespace

void BrowseShop(Playthrough& game) {
    using namespace TheGame::Character::Components;

    int tab = 0;
    for (const Entity panel :
         EntitiesWith<CharacterPanelComp>(Scene::FindObjectOfType<LeanLevelController>()->gameWorld)) {
        TapButton(game, ThisButton(panel.GetComponent<CharacterPanelComp>().selectionButton));
        Look(game, fmt::format("shop-{}", ++tab));
    }
}

void TourScreens(Playthrough& game) {
    constexpr int LevelsBeforeAnOffer = 3;
    // Set before booting, so that the game starts up with this progress.
    PlayerData::SetNumberOfCompletedLevels(LevelsBeforeAnOffer);

    Boot(game);
    VisitPrivacySettings(game);
    OpenShop(game);
    BrowseShop(game);
    CloseShop(game);
    VisitLevelSelection(game);

    // An empty route asks for no lane. A win here would leave no failure screen to shoot, nor the
    // restart button used below.
    if (PlayLevel(game, {}).completed) throw Stuck("the level cannot be failed by standing still");
    Look(game, "level-failed");
    VisitConsole(game);
    LeaveBy(game, RestartButton());

    if (!WinLevel(game).completed) throw Stuck("the level's winning route does not win");
    AwaitContinueButton(game);
    Look(game, "level-complete");
    GoOnToNextLevel(game);
}

}  // namespace Playtest
