/*
 * Checks what a finished level leaves behind: the popup, the reported result and the saved
 * progress. Two tests play a French flag through to the end, once steered to the paint and once
 * not. The third reports the outcomes by hand, to fix which one counts when they overlap.
 */
#include "engine/scene/Scene.h"
#include "game/level/shared/PrototypeSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "tests/game/level/LevelTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameResult = Services::ScriptedServices::GameResult;
using LevelResultTest = LevelTest;

// A station's lane minus its band is where the player has to run: -7 + 2 = -5 for the blue stripe
// and 7 - 2 = 5 for the red one. The middle third stays white.
constexpr const char* France = R"(
settings: {flag: flags/france.svg, horizontalFlag: true}
length: 6
objects:
  - {use: Fountain, at: 45, lane: -7, band: -2, color: "#0055a4"}
  - {use: Brush, at: 75, lane: 7, band: 2, color: "#ef4135"}
  - {use: JumpGoal, at: end})";

TEST_F(LevelResultTest, ACompletedLevelIsReportedAndSaved) {
    // The change of lane at 55 falls between the fountain at 45 and the brush at 75.
    EXPECT_THAT(Play(France, {{0, -5}, {55, 5}}).units, ElementsAre(100, 100));
    EXPECT_THAT(services.gamesStarted, ElementsAre("0"));
    EXPECT_THAT(services.gamesFinished, ElementsAre(GameResult{true, 2, "0"}));
    EXPECT_EQ(PlayerData::NumberOfCompletedLevels(), 1);
    EXPECT_TRUE(Scene::Find("LevelCompletePopup"));

    Restart();
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
}

TEST_F(LevelResultTest, AFailedLevelChangesNothing) {
    EXPECT_FALSE(Play(France).completed);
    EXPECT_TRUE(Scene::Find("LevelFailedPopup"));
    EXPECT_THAT(services.gamesFinished, IsEmpty());
    EXPECT_EQ(PlayerData::NumberOfCompletedLevels(), 0);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 0);
}

TEST_F(LevelResultTest, TheFirstCompletionWinsOverAPendingFailureEvenWhileTheGameIsHeld) {
    Open("");
    PrototypeUtils::LevelFailed(level->GetWorld(), 1);
    game->Wait(0.5f);
    EXPECT_TRUE(State().levelFailed);

    PrototypeUtils::LevelCompleted(level->GetWorld(), 3, 1);
    // This second completion has no delay, so if it counted, the end screen would be up before the
    // next check.
    PrototypeUtils::LevelCompleted(level->GetWorld(), 7, 0);
    game->Wait(0.9f);
    EXPECT_TRUE(State().levelCompleted);
    // The failure's delay of 1 is over by now, 1.4 after it was reported, and still no screen
    // shows. The completion's own delay has 0.1 left.
    EXPECT_FALSE(level->ShowsEndScreen());

    game->Wait(0.5f);
    EXPECT_THAT(services.gamesFinished, ElementsAre(GameResult{true, 3, "0"}));
    EXPECT_FALSE(Scene::Find("LevelFailedPopup"));
}

}  // namespace
}  // namespace BroltGame
