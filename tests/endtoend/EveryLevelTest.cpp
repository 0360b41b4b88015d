/*
 * Plays each level to its end in simulated time: it must be won on its route, also with a jittered
 * one, and lost without steering. Each playthrough starts from a new program, so no progress
 * carries over. The level tests take their range from the number of route files, and a separate
 * test ties that number to the level list and compares the list with the journey and the scenes.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/loop/SceneLoading.h"
#include "engine/scene/SceneObject.h"
#include "game/level/shared/LevelSettings.h"
#include "game/screens/selection/LevelInfoMono.h"
#include "game/screens/upgrades/UpgradeSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/flow/LevelListAsset.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Navigation.h"

namespace Playtest {
namespace {

using namespace BroltGame;
using Upgrades = UpgradeSystem::UpgradeSystem;

/// The level list cannot be read before a test runs, but each level has one route.
int NumberOfRoutes() {
    const std::filesystem::directory_iterator routes(Testing::ContentDir() + "/../tests/routes");
    // A default-constructed directory iterator marks the end, so this counts the entries of the
    // directory.
    return static_cast<int>(std::distance(routes, {}));
}

TEST(LevelListTest, AgreesWithTheJourneyAndEveryLevelHasARoute) {
    const Playthrough game;
    const auto levels = Game::CustomSceneManager::LoadLevelList()->levels;
    const auto journey = Resources::LoadTemplate("Journey")->GetComponent<LevelSelection::LevelInfoMono>()->levelInfo;
    EXPECT_EQ(std::ssize(levels), NumberOfRoutes());
    // Fatal, unlike the check before it, because the loop uses one index for both lists.
    ASSERT_EQ(levels.size(), journey.size());

    for (std::size_t level = 0; level < levels.size(); ++level) {
        const auto& stop = journey[level];
        const auto scene = Resources::LoadScene(levels[level].ScenePath());
        const LevelSettings& settings = scene->GetComponentInChildren<LevelSettingsMono>(true)->levelSettings;
        EXPECT_EQ(levels[level].ScenePath(), stop.scene);
        EXPECT_EQ(settings.flagName, stop.flagName);
        EXPECT_EQ(settings.flag, stop.flagSprite) << stop.scene;
    }
}

class EveryLevelTest : public testing::TestWithParam<int> {
protected:
    /// Starts the program anew, with a new save.
    void Open(float frameRate, int lengthUpgrades = 0) {
        Options options;
        options.application.simulatedFrameRate = frameRate;
        // Destroys the playthrough of an earlier call, if there is one, before the new one is set
        // up.
        game.emplace(options);
        // Has to follow emplace(), because the new save would not contain an upgrade that was set
        // earlier.
        Upgrades::SetLevel(UpgradeSystem::UpgradeUIComp::Type::FlagLenght, lengthUpgrades);
        BootIntoLevel(*game, GetParam());
    }

    std::optional<Playthrough> game;
};

TEST_P(EveryLevelTest, IsWonOnItsRouteInTwentyToFortyFiveSeconds) {
    for (const float frameRate : {30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE(testing::Message() << frameRate << " frames a second");
        Open(frameRate);
        const LevelOutcome outcome = WinLevel(*game);
        EXPECT_TRUE(outcome.completed) << testing::PrintToString(outcome.units);
        EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Ge(20), testing::Le(45)));
    }
}

TEST_P(EveryLevelTest, IsWonWithAnUnsteadyFinger) {
    Open(60);
    // The route is read from the active scene, so the level has to be open by now. The level
    // number is passed on as the argument of the jitter, which keeps it the same in each run.
    const LevelOutcome outcome = PlayLevel(*game, Route::Winning(SceneLoading::ActiveScene()).Jittered(GetParam()));
    EXPECT_TRUE(outcome.completed) << testing::PrintToString(outcome.units);
}

TEST_P(EveryLevelTest, IsFailedWithoutSteeringHoweverLongTheFlag) {
    // No upgrades, and the last level in the table of flag lengths. The braces compile only
    // because the size is a constant that fits an int.
    for (const int lengthUpgrades : {0, int{Upgrades::FlagLengthValues.size() - 1}}) {
        Open(30, lengthUpgrades);
        // An empty route has no moves, so the finger never steers.
        const LevelOutcome outcome = PlayLevel(*game, {});
        EXPECT_FALSE(outcome.completed) << lengthUpgrades << " upgrades: " << testing::PrintToString(outcome.units);
    }
}

// Evaluated while the tests are registered, before any program is started, which is why it counts
// files and does not load the level list.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevelTest, testing::Range(0, NumberOfRoutes()));

}  // namespace
}  // namespace Playtest
