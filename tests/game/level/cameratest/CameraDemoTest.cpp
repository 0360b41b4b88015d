/*
 * Checks the camera components, partly in the CameraDemo scene with simulated keys and partly by
 * calling them directly. The scene tests press keys through Hold and then look at transforms or at
 * components on the camera's entity. The others feed chosen numbers to the shake buffer, the
 * backing-away calculation and the overlay camera's stack entry.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/level/camera/CameraHelpers.h"
#include "game/level/cameratest/CameraPositionAdjustmentSystem.h"
#include "game/level/cameratest/CameraShakeComp.h"
#include "scene/binding/SceneObjectEntity.h"
#include "tests/support/GameTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using Testing::IsAt;

class CameraDemoTest : public Testing::GameTest {
protected:
    // Keeps the key down for the given frames, then runs one more with it up. That last frame lets
    // the next Hold of the same key count as a new press.
    void Hold(Key key, int frames = 1) {
        InputQueue::PressKey(key);
        Step(frames);
        InputQueue::ReleaseKey(key);
        Step();
    }
};

TEST_F(CameraDemoTest, TheCameraFramesTheStagesAndThenFollowsThePlayer) {
    OpenScene("CameraDemo");
    StepAndDraw();
    const Transform& player = Named("Player").GetTransform();
    const Transform& camera = Named("Camera").GetTransform();
    // The tolerance equals the expected value, so x may lie between 0 and 0.02: within the left
    // edge, but barely.
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint({-7, 0, -5}).x, 0.01f, 0.01f) << "just inside the view";

    // The offset is taken in the player's own frame. It can therefore be compared again after the
    // player has moved and turned, which a difference of world positions could not.
    const Vector3 offset = player.InverseTransformPoint(camera.Position());
    Hold(Key::S, 30);
    EXPECT_THAT(player.Position(), IsAt(Vector3{0, 1, -5}));
    Hold(Key::D, 27);
    EXPECT_THAT(player.Forward(), IsAt(Axis::Right));
    EXPECT_THAT(player.InverseTransformPoint(camera.Position()), IsAt(offset));
}

TEST_F(CameraDemoTest, KeysGiveTheCameraShakesAndAnOffset) {
    OpenScene("CameraDemo");
    const Entity camera = SceneObjectEntity::Of(Named("Camera")).entity;

    // The two shakes differ in their first sample: the one on key 1 starts from rest, the one on
    // key 2 at full deflection backwards. Both still move in sample 6 and end on zero in sample 7,
    // so the camera returns to its place.
    for (const auto& [key, first] : {std::pair{Key::Alpha1, Vector3{}}, {Key::Alpha2, Axis::Back}}) {
        Hold(key);
        const CameraShakeComp& shake = camera.GetComponent<CameraShakeComp>();
        EXPECT_EQ(shake.nSamples, 8);
        EXPECT_EQ(shake.offsets[0], first);
        EXPECT_NE(shake.offsets[6], Vector3{});
        EXPECT_EQ(shake.offsets[7], Vector3{});
    }
    // The same key adds the offset on the first press and removes it on the second.
    for (const bool expected : {true, false}) {
        Hold(Key::Space);
        EXPECT_EQ(camera.HasComponent<CameraCustomOffset>(), expected);
    }
}

TEST(CameraShakeTest, TakesAnyNumberOfSamples) {
    CameraShakeComp shake;
    shake.RandomShake(1, 1, 100);
    // A request for 100 samples is cut to the size of the buffer.
    EXPECT_EQ(shake.nSamples, CameraShakeComp::SampleBufferSize);
    // With fewer than three samples the punch leaves all offsets at zero, which also means that
    // nothing of the random shake before it may remain.
    for (const int tooFew : {2, 1, 0, -1}) {
        shake.PunchShake(Axis::Up, 1, 1, tooFew);
        EXPECT_THAT(shake.offsets, testing::Each(Vector3{})) << tooFew;
    }
}

TEST_F(CameraDemoTest, ACameraBacksAwayByWholeStepsAndNoFurtherThanAllowed) {
    const auto backedAway = [&](Vector3 point, int steps) {
        Camera& camera = *Spawn("components: [Camera: {nearClip: 0.3}]").GetComponent<Camera>();
        // The camera backs away along negative z, so the sign is turned to give a positive
        // distance. At most 10 units are allowed, split into the given number of steps.
        return -CameraPositionAdjustmentSystem::CalculateSafePositions(camera, {&point, 1}, 10, steps).z;
    };
    EXPECT_NEAR(backedAway({0, 0, 5}, 50), 0, 1e-4f);
    // With 50 steps a step is 0.2. The point at -2 must come 0.3 in front of the camera, which
    // takes 2.3, and the next whole step is 12 * 0.2 = 2.4.
    EXPECT_NEAR(backedAway({0, 0, -2}, 50), 2.4f, 1e-4f);
    EXPECT_NEAR(backedAway({0, 0, -50}, 50), 10, 1e-4f);
    EXPECT_NEAR(backedAway({0, 0, -2}, 0), 0, 1e-4f);
}

TEST_F(CameraDemoTest, AnOverlayCameraIsInTheMainCamerasStackOnceWhileItIsEnabled) {
    OpenSceneText(R"(
objects:
  - {name: Main, components: [Camera]}
  - {name: Overlay, components: [Camera: {overlay: true}, OverlayCameraMono]}
)");
    const Camera& main = *Named("Main").GetComponent<Camera>();
    SceneObject& overlay = Named("Overlay");
    const Ref<Camera> camera = overlay.GetComponent<Camera>();
    const auto inStack = [&] { return std::ranges::count(main.stack, camera); };
    EXPECT_EQ(inStack(), 1);

    overlay.SetActive(false);
    EXPECT_EQ(inStack(), 0);
    overlay.SetActive(true);
    // Enabling has already added the camera, so this second call must not enter it twice.
    overlay.GetComponent<CameraSystems::OverlayCameraMono>()->AddToStack();
    EXPECT_EQ(inStack(), 1);
}

}  // namespace
}  // namespace BroltGame
