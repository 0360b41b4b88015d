/*
 * Follows a run from the jump goal through the advert to the signs and the end screen. The
 * services hold the advert open until a test closes it, which lets the tests look at the level
 * while it waits, or replace the level in the meantime. The fixture stops right after the jump,
 * and each test goes on from there.
 */
#include "engine/render/Camera.h"
#include "engine/ui/WorldText.h"
#include "game/level/jump/JumpGoalComp.h"
#include "game/level/jump/SignSystem.h"
#include "game/shell/creative/CreativeHelper.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using Testing::IsAt;
using Testing::IsTurned;

// Adverts must be held before the run starts, or the advert could end before a test gets to look.
// The flag is 3 of blue plus a pickup of 4.5, that is 7.5, or two and a half units of 3.
class JumpEndingTest : public LevelTest {
protected:
    /// Of its three units the first is wrong, the second perfect, and the third too short to pass.
    void RunIntoAdvert() {
        services.holdAdverts = true;
        Begin(R"(
track: [[0, 0, 0], [0, 0, 70]]
length: 3
startColor: "#0000ff"
objects:
  - {use: FlagPickup, at: 30, length: 4.5}
  - {use: JumpGoal, at: end})");
        RunUntil([] { return State().jumped; });
        LiftFinger();
    }
};

TEST_F(JumpEndingTest, AfterTheAdvertTheFlagHangsFromTheEdgeAndEachUnitGetsItsSign) {
    RunIntoAdvert();
    const Vector3 atGoal = PlayerPosition();
    game->Wait(1);
    EXPECT_THAT(PlayerPosition(), IsAt(atGoal));

    services.CloseHeldAdverts();
    RunUntil([this] { return !With<SignComp>().empty(); });
    std::vector<SignComp> signs;
    // The components are copied, but their texts and marks are reached through references, so
    // reading them after the end screen gives the final values.
    for (const Entity sign : With<SignComp>()) signs.push_back(sign.GetComponent<SignComp>());
    // Sorting by height fixes the order of the signs, whatever order the entities come in.
    std::ranges::sort(signs, {}, [](const SignComp& sign) { return sign.fillTransform->Position().y; });
    RunUntil([this] { return level->ShowsEndScreen(); });

    std::string shown;
    for (const SignComp& sign : signs) {
        shown += sign.percentageText->text + (sign.checkMark->ActiveSelf() ? "+" : "") +
                 (sign.crossMark->ActiveSelf() ? "-" : "");
    }
    // Each sign adds its text, then a plus for a check mark or a minus for a cross. The half unit
    // gets 50 and fails, so the score is 1.
    EXPECT_EQ(shown, "%10-%100+%50-");
    EXPECT_EQ(level->Outcome().score, 1);
    EXPECT_EQ(services.interstitials, 1);
    EXPECT_LT(Distance(Flag().meshEndPos.currentPosition, {0, 0, 70.55f}), 0.1f);

    const Transform& lastView = *With<JumpGoalComp>().at(0).GetComponent<JumpGoalComp>().cameraTransform;
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsAt(lastView.Position()));
    EXPECT_THAT(Camera::Main()->GetTransform().Rotation(), IsTurned(lastView.Rotation()));
}

TEST_F(JumpEndingTest, FromTheGoalOnTheFlagSwingsFreelyWhateverTheCreativeSetting) {
    using namespace CreativeHelper;
    SetCreativeMode(true);
    SetFlagPhysicsType(FlagPhysicsTypes::Static);
    RunIntoAdvert();
    FakeFlagComp& flag = Flag();
    const float third = flag.pointPositions[3].x;

    flag.startTransform->Translate({1, 0, 0});
    game->Step();
    // The start of the flag has moved by 1, yet after one step the fourth point is still in place,
    // because a swinging flag passes the motion on from point to point. The first two points must
    // still keep their spacing of 0.5.
    EXPECT_NEAR(flag.pointPositions[3].x, third, 1e-4f) << "a board would have moved at once";
    EXPECT_NEAR(Distance(flag.pointPositions[0], flag.pointPositions[1]), 0.5f, 1e-4f);
}

TEST_F(JumpEndingTest, AnAdvertThatEndsAfterItsLevelIsGoneDoesNothing) {
    RunIntoAdvert();
    Open("");
    services.CloseHeldAdverts();
    game->Step(5);

    // The new level is opened but not begun, so its distance stays at the 24 it starts from unless
    // the old advert's answer reaches it.
    EXPECT_NEAR(level->Distance(), 24, 1e-3f);
}

}  // namespace
}  // namespace BroltGame
