#include <gtest/gtest.h>

#include <filesystem>

#include "engine/loop/SceneLoading.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/flow/LevelListAsset.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/Navigation.h"

namespace Playtest {
namespace {

/// The level list cannot be read before a test runs, but each level has one route.
int NumberOfRoutes() {
    const std::filesystem::directory_iterator routes(Testing::ContentDir() + "/../tests/routes");
    return static_cast<int>(std::distance(routes, {}));
}

LevelOutcome Play(int level, float frameRate, const std::function<Route(const Route& winning)>& choose) {
    Options options;
    options.application.simulatedFrameRate = frameRate;
    Playthrough game(options);
    BootIntoLevel(game, level);
    return PlayLevel(game, choose(Route::Winning(Engine::SceneLoading::ActiveScene())));
}

TEST(LevelListTest, EveryLevelHasARoute) {
    const Playthrough game;
    EXPECT_EQ(std::ssize(Game::CustomSceneManager::LoadLevelList()->levels), NumberOfRoutes());
}

using EveryLevelTest = testing::TestWithParam<int>;

TEST_P(EveryLevelTest, IsWonOnItsRouteAtAnyFrameRate) {
    for (const float frameRate : {30.0f, 60.0f, 120.0f}) {
        const LevelOutcome outcome = Play(GetParam(), frameRate, std::identity());
        EXPECT_TRUE(outcome.completed) << frameRate << " frames a second: " << testing::PrintToString(outcome.units);
    }
}

TEST_P(EveryLevelTest, IsWonWithAnUnsteadyFinger) {
    const LevelOutcome outcome = Play(GetParam(), 60, [](const Route& winning) { return winning.Jittered(GetParam()); });
    EXPECT_TRUE(outcome.completed) << testing::PrintToString(outcome.units);
}

TEST_P(EveryLevelTest, IsFailedWithoutSteering) {
    const LevelOutcome outcome = Play(GetParam(), 60, [](const Route&) { return Route(); });
    EXPECT_FALSE(outcome.completed) << testing::PrintToString(outcome.units);
}

INSTANTIATE_TEST_SUITE_P(Level, EveryLevelTest, testing::Range(0, NumberOfRoutes()));

}  // namespace
}  // namespace Playtest
