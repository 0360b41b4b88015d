#include "engine/content/Resources.h"
#include "game/level/collectibles/CollectibleSystem.h"
#include "game/screens/end/GameUISystem.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/player/PlayerData.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;

class EndScreenTest : public LevelScreenTest {
protected:
    void RunAndCollect(int diamonds) {
        OpenLevel();
        BeginRun();
        CollectibleSystem::Burst(LevelWorld(), *Resources::LoadTemplate("Diamond"), {}, diamonds);
        StepSeconds(0.8f);
    }

    static float ArrowPosition() { return Named("Arrow").GetTransform().LocalPosition().x; }
    static float BarFill() { return Named("Fill").GetComponent<Image>()->fillAmount; }
};

TEST(MultiplierTest, TheBoundsBelongToTheInnerZone) {
    const std::pair<float, int> cases[] = {{0, 5},      {0.15f, 5}, {-0.16f, 3}, {0.54f, 3},
                                           {-0.54f, 3}, {0.55f, 2}, {-1, 2}};
    for (const auto& [position, multiplier] : cases)
        EXPECT_EQ(GameUISystem::MultiplierAt(position), multiplier) << position;
}

TEST_F(EndScreenTest, TheHudsButtonRestartsTheRun) {
    RunAndCollect(0);
    TapOn("RestartButton");
    AwaitSceneSwitch();

    EXPECT_TRUE(IsShown("StartPopup"));
    EXPECT_THAT(services.gamesStarted, ElementsAre("0", "0"));
}

TEST_F(EndScreenTest, TheCreativeButtonsRestartOrPassOverTheRun) {
    CreativeHelper::SetCreativeMode(true);
    RunAndCollect(0);
    TapOn("CreativeRestart");
    AwaitSceneSwitch();
    EXPECT_TRUE(IsShown("StartPopup"));
    EXPECT_THAT(services.gamesStarted, ElementsAre("0", "0"));

    TapOn("CreativeSkip");
    AwaitSceneSwitch();
    EXPECT_EQ(CurrentScene(), "Germany");
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 0);
}

TEST_F(EndScreenTest, ContinueComesLateAndLeadsToTheMap) {
    RunAndCollect(7);
    Win();
    EXPECT_FALSE(IsShown("DiamondCounter"));
    EXPECT_THAT(TextsOf("EndCounter"), ElementsAre("7"));
    EXPECT_FALSE(IsShown("ContinueButton"));

    StepSeconds(1.7f);
    EXPECT_THAT(TextsOf("ContinueButton"), ElementsAre("CONTINUE", "7"));
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);

    TapOn("ContinueButton");
    AwaitSceneSwitch();
    EXPECT_EQ(CurrentScene(), "MapScene");
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
}

TEST_F(EndScreenTest, AWatchedMultiplierPaysOnceAndMovesOn) {
    RunAndCollect(7);
    Win();
    while (TextsOf("MultiplierButton").front() != "x5") Step();
    while (TextsOf("MultiplierButton").front() != "x3") Step();
    EXPECT_THAT(TextsOf("MultiplierButton"), ElementsAre("x3", "21"));

    TapForVideo("MultiplierButton", Video::Watched);
    TapForVideo("MultiplierButton", Video::Watched);
    StepSeconds(1);
    EXPECT_THAT(services.placements, ElementsAre("LevelCompleteGemMultiplier"));
    EXPECT_THAT(TextsOf("EndCounter"), ElementsAre("28"));

    StepSeconds(1);
    EXPECT_EQ(CurrentScene(), "MapScene");
    Restart();
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 28);
}

TEST_F(EndScreenTest, AnUnwatchedMultiplierPaysNothing) {
    RunAndCollect(7);
    Win();
    TapForVideo("MultiplierButton", Video::Unavailable);
    const float swinging = ArrowPosition();
    TapForVideo("MultiplierButton", Video::ClosedEarly);
    const float stopped = ArrowPosition();
    StepSeconds(2);

    EXPECT_NE(stopped, swinging);
    EXPECT_EQ(ArrowPosition(), stopped);
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 7);
    TapForVideo("MultiplierButton", Video::ClosedEarly);
    EXPECT_EQ(services.placements.size(), 2u);
}

TEST_F(EndScreenTest, AFailedLevelIsTriedAgainAfterAMoment) {
    RunAndCollect(0);
    Lose();
    EXPECT_FALSE(IsShown("RetryButton"));
    StepSeconds(0.8f);
    TapOn("RetryButton");
    AwaitSceneSwitch();

    EXPECT_TRUE(IsShown("StartPopup"));
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 0);
}

TEST_F(EndScreenTest, OnlyAWatchedVideoSkipsAFailedLevel) {
    RunAndCollect(0);
    Lose();
    TapForVideo("SkipButton", Video::Unavailable);
    TapForVideo("SkipButton", Video::ClosedEarly);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 0);

    TapForVideo("SkipButton", Video::Watched);
    AwaitSceneSwitch();
    EXPECT_THAT(services.placements, ElementsAre("SkipLevel", "SkipLevel"));
    EXPECT_EQ(CurrentScene(), "MapScene");
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
}

TEST_F(EndScreenTest, TheOfferComesWithEveryFifthLevelWhileARareCharacterIsLocked) {
    const auto offersAfter = [this](int completedLevels) {
        PlayerData::SetNumberOfCompletedLevels(completedLevels);
        RunAndCollect(0);
        Win();
        StepSeconds(1.6f);
        return IsShown("LevelCharacterPopup");
    };
    EXPECT_TRUE(offersAfter(3));
    EXPECT_FALSE(offersAfter(4));
    EXPECT_TRUE(offersAfter(8));

    CharacterManager::Instance()->UnlockAll();
    EXPECT_FALSE(offersAfter(13));
    EXPECT_FALSE(IsShown("CharacterBar"));
}

}  // namespace
}  // namespace BroltGame
