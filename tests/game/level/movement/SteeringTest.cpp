/*
 * Checks what moves the player sideways and what follows from it: the finger, input locks, aim
 * assist, the choice of a target flag and the camera. Some tests press and slide a pointer frame
 * by frame, while the others name a lane to steer to from a given distance. The pointer's position
 * is kept in the fixture, so a slide goes on from where the last one ended.
 */
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/movement/InputLockComp.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/targetflag/FlagUIComp.h"
#include "game/level/targetflag/TargetFlagSystem.h"
#include "game/shell/localization/LocalizationManager.h"
#include "scene/binding/EntityExtensions.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using TargetFlag::TargetFlagGateComp;
using Testing::IsAt;

class SteeringTest : public LevelTest {
protected:
    // The level is opened without being begun, and the press starts the run. The press has to come
    // before a slide, because sliding only moves the pointer.
    void BeginByHand() {
        Open("");
        pointer = Screen::Size() / 2.0f;
        InputQueue::PressPointer(pointer);
        game->Step(2);
    }

    /// Within one frame.
    void Slide(float inches) {
        pointer.x += inches * Screen::Dpi();
        InputQueue::MovePointer(pointer);
        game->Step();
    }

    Vector2 pointer;
};

TEST_F(SteeringTest, ThePlayerClosesInOnTheFingersLaneWhileItIsDown) {
    BeginByHand();
    Slide(0.25f);
    // A quarter of an inch asks for lane 5, at 20 lanes an inch. One frame covers a sixth of the
    // way, hence 5 / 6.
    EXPECT_NEAR(Walker().posX, 5 / 6.0f, 1e-3f);

    InputQueue::ReleasePointer();
    game->Step(10);
    EXPECT_NEAR(Walker().posX, 5 / 6.0f, 1e-3f);

    InputQueue::PressPointer(pointer);
    game->Step();
    Slide(-1);
    const float start = PlayerPosition().z;
    game->Step(60);
    // A whole inch to the left asks for more than the road is wide, so the lane stops at the edge,
    // -8. Sixty frames at speed 24 are one second, or 24 units.
    EXPECT_THAT(PlayerPosition(), IsAt(Vector3(-8, 0, start + 24)));
}

TEST_F(SteeringTest, ALockIgnoresTheFingerWhichThenSteersOnFromItsLane) {
    BeginByHand();
    InputLockComp::Lock(Player(), 6);
    Slide(-0.3f);
    game->Step(4);
    // A lock moves at an even 0.4 a frame, so the five frames so far give 2. The slide to the left
    // has no effect.
    EXPECT_NEAR(Walker().posX, 2, 1e-3f);

    game->Step(11);
    Slide(-0.05f);
    // Lane 6 is reached after 15 frames, and 16 have passed. The finger then counts from there:
    // 0.05 inches to the left is one lane, which makes 5.
    EXPECT_NEAR(level->SteeringTarget(), 5, 1e-3f);
}

TEST_F(SteeringTest, AimAssistDrawsInOnlyAPlayerWhoIsNearlyInItsLane) {
    const std::string point = R"(
objects:
  - at: 60
    components: [SceneObjectEntity, SplinePositionSerialized, AimAssistSerialized: {inputLockX: 0.75, assistRange: 1}])";
    // The point draws to lane 6, which is 0.75 of the way to the edge at 8. A player at 5.8 is
    // near enough and one at 5.7 is not. The last case is still in lane 0 when it reaches the
    // point at 60, so it ends where it was steered.
    const std::tuple<float, float, float> cases[] = {{0, 5.8f, 6}, {0, 5.7f, 5.7f}, {60, 5.8f, 5.8f}};
    for (const auto& [steersAt, lane, endsIn] : cases) {
        Begin(point, {{steersAt, lane}});
        RunTo(90);
        EXPECT_NEAR(Walker().posX, endsIn, 0.01f) << "to " << lane << " at " << steersAt;
    }
}

TEST_F(SteeringTest, TheSideOfTheGateChoosesTheTargetFlag) {
    const std::string choice = R"(
settings: {flag: flags/italy.svg, horizontalFlag: true, chooseYourFlag: true,
           flag1: flags/mali.svg, flagName1: Mali, flag2: flags/guinea.svg, flagName2: Guinea}
objects:
  - use: FlagChoice
    at: 35
    TargetFlagGateSerialized: )";
    // The names stand as the settings give them, in every language: Guinea would be "Guinée" in French.
    const std::tuple<std::string_view, std::string, float, std::string, std::string, float> cases[] = {
        {LocalizationManager::English, "{singleGate: false}", -0.5f, "flags/mali.svg", "MALI", -6},
        {LocalizationManager::French, "{singleGate: false}", 0, "flags/guinea.svg", "GUINEA", 6},
        {LocalizationManager::English, "{singleGate: true}", 3, "flags/mali.svg", "MALI", 0},
    };
    for (const auto& [language, gate, lane, picture, name, endsIn] : cases) {
        SCOPED_TRACE(gate + name);
        LocalizationManager::SetLanguageCode(language);
        Begin(choice + gate, {{0, lane}});
        const Entity banner = With<FlagUIComp>().at(0);
        EXPECT_FALSE(EntityExtensions::GetSceneObject(banner).ActiveSelf());
        const TargetFlagGateComp& labels = With<TargetFlagGateComp>().at(0).GetComponent<TargetFlagGateComp>();
        EXPECT_EQ(labels.flagName1->text, "Mali");
        EXPECT_EQ(labels.flagName2->text, "Guinea");

        RunTo(95);
        EXPECT_FLOAT_EQ(Walker().posX, endsIn);
        EXPECT_EQ(Scene::FindObjectOfType<LevelSettingsMono>()->levelSettings.flag, Resources::Load<Texture>(picture));
        EXPECT_EQ(banner.GetComponent<FlagUIComp>().image->sprite, Resources::Load<Texture>(picture));
        // The banner shows the name in capitals, while the labels on the gate keep it as written.
        EXPECT_EQ(banner.GetComponent<FlagUIComp>().flagNameText->text, name);
        EXPECT_TRUE(EntityExtensions::GetSceneObject(banner).ActiveSelf());

        // The position is copied before the next level replaces the banner. After a choice the
        // banner must rest where it does in a level without one.
        const Vector3 afterChoice = EntityExtensions::GetTransform(banner).LocalPosition();
        Begin("");
        RunTo(60);
        EXPECT_THAT(afterChoice, IsAt(EntityExtensions::GetTransform(With<FlagUIComp>().at(0)).LocalPosition()));
    }
}

TEST_F(SteeringTest, TheCameraBacksAwayAsTheFlagGrows) {
    const Vector3 far{0, 28.5f, -48.7f};
    // The wait lets the camera settle, and subtracting the player's position takes out the
    // running.
    const auto offsetFor = [this](float length) {
        Flag().length = length;
        game->Wait(1.5f);
        return Camera::Main()->GetTransform().Position() - PlayerPosition();
    };
    Begin("");
    const Vector3 near = offsetFor(12);

    EXPECT_THAT(offsetFor(3), IsAt(near));
    // The distance grows evenly between two lengths and is constant outside them. The 24.5 is the
    // middle of a range such as 12 to 37.
    EXPECT_THAT(offsetFor(24.5f), IsAt((near + far) / 2.0f));
    EXPECT_THAT(offsetFor(40), IsAt(far));
}

}  // namespace
}  // namespace BroltGame
