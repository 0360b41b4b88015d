/*
 * Drives a level's start screen with simulated touches and checks what it holds back and where its
 * buttons lead. A test opens the level, taps objects by name and then reads the result from the
 * scene, PlayerData or the recording in services. Taps and scene changes need frames to act, so
 * Step, StepSeconds or AwaitSceneSwitch mostly stand between an action and its check.
 */
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/player/PlayerData.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartScreenTest : public LevelScreenTest {
protected:
    // Viewport coordinates run from 0 to 1 across the view, so the heights compared below do not
    // depend on the screen's resolution.
    static Vector3 BannerInViewport() {
        return Camera::Main()->WorldToViewportPoint(Named("HorizontalBanner").GetTransform().Position());
    }
};

TEST_F(StartScreenTest, HoldsTheLevelUntilAFreshTouchOffTheButtons) {
    PlayerData::SetNumberOfDiamonds(37);
    // The pointer goes down before the level exists and is released inside it. Such an old touch
    // must not start the run, and neither may the tap on PrivacyButton.
    InputQueue::PressPointer({270, 480});
    OpenLevel();
    InputQueue::ReleasePointer();
    Step();
    TapOn("PrivacyButton");
    StepSeconds(1);
    // Remembered while the level still waits, as the reference for the camera's move of more than
    // 10 units once the run begins.
    const Vector3 waitingAt = Camera::Main()->GetTransform().Position();

    EXPECT_THAT(services.screens, ElementsAre("privacy"));
    EXPECT_TRUE(IsShown("Hand"));
    EXPECT_FALSE(IsShown("RestartButton"));
    EXPECT_FALSE(Physics::AutoSimulation());
    EXPECT_THAT(TextsOf("LevelNumber"), ElementsAre("#0"));
    EXPECT_THAT(TextsOf("DiamondCounter"), ElementsAre("37"));
    EXPECT_THAT(TextsOf("HorizontalBanner"), ElementsAre("FRANCE"));
    EXPECT_NEAR(BannerInViewport().y, 0.7f, 0.001f);

    BeginRun();
    StepSeconds(1.2f);
    EXPECT_FALSE(IsShown("StartPopup"));
    EXPECT_TRUE(IsShown("RestartButton"));
    EXPECT_TRUE(Physics::AutoSimulation());
    EXPECT_GT(Distance(Camera::Main()->GetTransform().Position(), waitingAt), 10);
    // The banner stood at 0.7 of the view's height while waiting, so a value above 0.9 shows that
    // it has moved up.
    EXPECT_GT(BannerInViewport().y, 0.9f);
    EXPECT_EQ(Named("HorizontalBanner").GetTransform().LocalScale(), Vector3(1));
}

TEST_F(StartScreenTest, EachSwitchFlipsItsSettingAndKeepsItsCross) {
    const struct {
        const char* button;
        bool (*isOn)();
    } switches[] = {{"SoundToggle", PlayerData::SoundOn},
                    {"MusicToggle", PlayerData::MusicOn},
                    {"VibrationToggle", PlayerData::VibrationOn}};
    const auto isCrossed = [](const char* button) {
        // The cross is found as the button's last child, so a child added behind it in the
        // template would be tested instead.
        return Named(button).GetTransform().Children().back()->GetSceneObject().ActiveSelf();
    };
    OpenLevel();

    for (const auto& [button, isOn] : switches) {
        const bool before = isOn();
        TapOn(button);
        EXPECT_EQ(isOn(), !before) << button;
        // The cross means off: a setting that was on is off after the tap, so the cross is active
        // exactly when before was true.
        EXPECT_EQ(isCrossed(button), before) << button;
    }
    // A fresh level has to draw the crosses from the stored settings, with no tap to set them.
    OpenLevel();
    for (const auto& [button, isOn] : switches) EXPECT_EQ(isCrossed(button), !isOn()) << button;
}

TEST_F(StartScreenTest, TheFlagChoiceOpensOnlyAfterAWatchedVideo) {
    OpenLevel();
    TapForVideo("ChooseFlagButton", Video::Unavailable);
    // An unavailable video records no placement, so the two entries expected at the end belong to
    // the video closed early and the watched one.
    EXPECT_THAT(services.placements, IsEmpty());
    TapForVideo("ChooseFlagButton", Video::ClosedEarly);
    AwaitSceneSwitch();
    EXPECT_EQ(CurrentScene(), "France");

    TapForVideo("ChooseFlagButton", Video::Watched);
    AwaitSceneSwitch();
    EXPECT_THAT(services.placements, ElementsAre("ChooseFlagRewarded", "ChooseFlagRewarded"));
    EXPECT_EQ(CurrentScene(), "LevelSelectionScene");
}

TEST_F(StartScreenTest, AnAnswerThatOutlivesItsSceneDoesNothing) {
    services.holdAdverts = true;
    OpenLevel();
    TapOn("ChooseFlagButton");
    TapOn("ShopButton");
    AwaitSceneSwitch();
    // The advert answers only now, when the shop has replaced the level that asked. The wait after
    // it gives a wrongly requested scene change time to show up.
    services.CloseHeldAdverts();
    AwaitSceneSwitch();

    EXPECT_EQ(CurrentScene(), "CharacterShopScene");
}

TEST_F(StartScreenTest, TheCreativeModeForcesTheBannerAndBringsItsButtons) {
    OpenLevel();
    EXPECT_FALSE(IsShown("VerticalBanner"));
    EXPECT_FALSE(IsShown("CreativeSkip"));

    CreativeHelper::SetCreativeMode(true);
    CreativeHelper::SetFlagOrientation(CreativeHelper::FlagOrientationType::ForceVertical);
    // The level is opened again because the mode and the orientation are expected to show in a
    // newly opened level.
    OpenLevel();
    EXPECT_TRUE(IsShown("VerticalBanner"));
    EXPECT_FALSE(IsShown("HorizontalBanner"));
    EXPECT_TRUE(IsShown("CreativeSkip"));

    TapForVideo("ChooseFlagButton", Video::Watched);
    EXPECT_EQ(CurrentScene(), "CreativeLevelSelectionMenu");
}

}  // namespace
}  // namespace BroltGame
