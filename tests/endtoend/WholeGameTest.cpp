/*
 * Drives the game from start to start as a player would, by winning, failing, skipping, touring
 * the screens and tapping at random. The fixture keeps one temporary data folder for a whole test,
 * so progress from one start can be read back after the next. Tests outside the fixture build
 * their own Playthrough and mostly watch for exceptions or compare logged lines.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "tests/support/LoggedLines.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/LevelRun.h"
#include "tools/playtest/LevelView.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/Tour.h"

namespace Playtest {
namespace {

using namespace BroltGame;
using namespace Game;

/// Each `Start` is a new start of the program on the same save.
class WholeGameTest : public testing::Test {
protected:
    WholeGameTest() { options.application.dataDir = dataFolder.Path(); }

    // emplace destroys the running game before it builds the next, so a reference from an earlier
    // call must not be used after this one.
    Playthrough& Start() {
        Boot(running.emplace(options));
        return *running;
    }

    Engine::TemporaryFolder dataFolder;
    Options options;
    // Declared last and therefore destroyed first, while the folder with its save still exists.
    std::optional<Playthrough> running;
};

TEST_F(WholeGameTest, WinningIsSavedAtOnceAndFailingDoesNotAdvance) {
    EXPECT_FALSE(PlayLevel(Start(), {}).completed);
    LeaveBy(*running, RestartButton());
    EXPECT_EQ(CustomSceneManager::currentLevel, 0);

    EXPECT_TRUE(WinLevel(Start()).completed);
    // The level has not moved on yet, and no button is pressed before the restart. Reading 1 after
    // it proves that the win itself was saved.
    EXPECT_EQ(CustomSceneManager::currentLevel, 0);
    Start();
    EXPECT_EQ(CustomSceneManager::currentLevel, 1);
}

TEST_F(WholeGameTest, TheJourneyLeadsThroughTheMapAndPastAnOffer) {
    Playthrough& game = Start();
    for (int level = 0; level < 5; ++level) {
        const LevelOutcome outcome = WinLevel(game);
        EXPECT_EQ(outcome.level, level);
        EXPECT_TRUE(outcome.completed) << level;
        GoOnToNextLevel(game);
    }
    EXPECT_EQ(PlayerData::NumberOfCompletedLevels(), 5);
}

TEST_F(WholeGameTest, AFailedLevelCanBeSkippedForAnAdvert) {
    PlayLevel(Start(), {});
    GoOnToNextLevel(*running);
    EXPECT_EQ(CustomSceneManager::currentLevel, 1);
}

TEST_F(WholeGameTest, TheMultipliersDiamondsFlyInFrontOfTheEndScreenOfEitherEnding) {
    constexpr float CanvasDepth = 1;
    for (const int level : {1, 5}) {
        // Start is not used here because BootIntoLevel does the booting, straight into the wanted
        // level.
        Playthrough& game = running.emplace(options);
        BootIntoLevel(game, level);
        ASSERT_TRUE(WinLevel(game).completed);
        const auto flying = [] { return EntitiesWith<CollectedComp>(LevelView::Find()->GetWorld()); };

        TapButton(game, ButtonNamed("MultiplierButton"));
        game.WaitUntil([&] { return !flying().empty(); }, "the diamonds");
        game.Wait(0.3f);

        const Camera& camera = *Camera::Main();
        // Without this check the loop below would pass on an empty list, had the diamonds already
        // landed.
        ASSERT_FALSE(flying().empty());
        for (const Entity diamond : flying()) {
            const Vector3 point = camera.WorldToViewportPoint(EntityExtensions::GetTransform(diamond).Position());
            ASSERT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(Vector2(point)))) << level;
            // Nearer than the canvas but beyond the near plane, or the end screen would hide them
            // or the camera clip them.
            ASSERT_TRUE(point.z > camera.nearClip && point.z < CanvasDepth) << level;
        }
    }
}

TEST(TourTest, ReachesAndLeavesEveryScreen) {
    Playthrough game;
    EXPECT_NO_THROW(TourScreens(game));
}

TEST(MonkeyTest, FindsNoErrorAndTheSameSeedPlaysTheSameGame) {
    const auto play = [](int seed) {
        Playthrough game;
        PlayAtRandom(game, seed, 20'000);
        // The count must match in all three runs, so it has to begin anew with each Playthrough.
        EXPECT_EQ(Engine::Time::FrameCount(), 20'000);
        return Testing::TakeInfos();
    };
    const auto first = play(1);
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2), first);
}

TEST(MonkeyTest, FindsNoErrorAtTheEndOfTheJourneyWithMoneyToSpend) {
    Options options;
    // At 15 frames a second, 10,000 frames cover about 11 minutes of play.
    options.application.simulatedFrameRate = 15;
    Playthrough game(options);
    CustomSceneManager::SetLastUnlockedLevel(28);
    PlayerData::SetNumberOfDiamonds(1'000'000);
    EXPECT_NO_THROW(PlayAtRandom(game, 3, 10'000));
}

TEST(PlaythroughTest, WaitingInVainCountsAsStuck) {
    Playthrough game;
    Boot(game);
    // No such button is on show right after Boot, so the wait for it has to end in Stuck.
    EXPECT_THROW(TapButton(game, ContinueButton()), Stuck);
}

}  // namespace
}  // namespace Playtest
