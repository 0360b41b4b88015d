/*
 * Plays the game through its screens under harsh conditions: saved numbers at both ends of int,
 * windows down to a single pixel, and frames two seconds long. The save is altered between
 * building the Playthrough and calling Boot, so the game starts on the altered values. Levels,
 * diamonds and outcomes are compared after the run, so an overflow or a missed event on the way
 * shows up as a wrong number.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Preferences.h"
#include "engine/input/Screen.h"
#include "framework/save/DataManager.h"
#include "game/shell/Namespaces.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Navigation.h"

namespace Playtest {
namespace {

using namespace BroltGame;
using Limits = std::numeric_limits<int>;

void SetEverySavedNumber(int number) {
    for (const char* key : {"last_unlocked_level", "Diamonds", "NumberOfCompletedLevels", "speed_level",
                            "flag_length_level", "earnings_level"}) {
        DataManager::SetInt(key, number);
    }
    // Key and value stand at the same index of two lists, so both get one entry.
    DataManager::GetStringList("character_rewarded_keys") = {"character_robot"};
    DataManager::GetIntList("character_rewarded_values") = {number};
    for (const char* key : {"CreativeMode", "CreativeFlagOrientation", "CreativeFlagPhysicsType"}) {
        Preferences::SetInt(key, number);
    }
}

using ExtremeSaveTest = testing::TestWithParam<int>;

TEST_P(ExtremeSaveTest, LeadsThroughTheShopALevelAndTheMapAndNothingWrapsAround) {
    Playthrough game;
    SetEverySavedNumber(GetParam());
    DataManager::SetString("current_character_id", "nobody");
    DataManager::SetString("language_code", "xx");

    Boot(game);
    // Read after Boot, because the level the game settles on need not be the number in the save.
    const int level = CustomSceneManager::currentLevel;
    OpenShop(game);
    CloseShop(game);
    WinLevel(game);
    GoOnToNextLevel(game);

    // At the largest int, level + 1 would overflow, so there the level is expected to stay where
    // it is.
    EXPECT_EQ(CustomSceneManager::currentLevel, level == Limits::max() ? level : level + 1);
    // With the largest int only that very number passes, and a sum wrapped below zero fails.
    EXPECT_GE(PlayerData::NumberOfDiamonds(), GetParam());
    EXPECT_GE(PlayerData::NumberOfCompletedLevels(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Number, ExtremeSaveTest, testing::Values(Limits::min(), Limits::max()));

TEST(HardshipTest, TheGameGoesOnAfterItsWindowWasTinyOrHuge) {
    Playthrough game;
    const auto resizeForAMoment = [&](int width, int height) {
        Screen::SetSize(width, height);
        game.Step(2);
        game.Draw();
        Screen::SetSize(ApplicationOptions().width, ApplicationOptions().height);
        game.Step();
    };

    Boot(game);
    resizeForAMoment(2160, 3840);
    resizeForAMoment(1, 3840);
    resizeForAMoment(1, 1);
    OpenShop(game);
    resizeForAMoment(1, 1);
    CloseShop(game);
    EXPECT_TRUE(WinLevel(game).completed);
    resizeForAMoment(1, 1);
    AwaitContinueButton(game);
    LeaveBy(game, ContinueButton());
    resizeForAMoment(1, 1);
    LeaveBy(game, ContinueButton());
    EXPECT_EQ(CustomSceneManager::currentLevel, 1);
}

TEST(HardshipTest, ARunOfNothingButHitchesMissesNoStationAndNoDiamond) {
    const auto play = [](float secondsPerFrame) {
        Options options;
        options.application.simulatedFrameRate = 1 / secondsPerFrame;
        Playthrough game(options);
        BootIntoLevel(game, 5);
        const LevelOutcome outcome = WinLevel(game);
        return std::tuple(outcome.completed, outcome.length, outcome.units, outcome.diamonds);
    };
    // Compares 0.5 with 60 frames a second on level 5. The tuples must match exactly, so no part
    // of the outcome may depend on frame length.
    EXPECT_EQ(play(2), play(1 / 60.0f));
}

}  // namespace
}  // namespace Playtest
