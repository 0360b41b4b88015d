/*
 * Checks how an animator turns authored clips into the positions of two arms. Animate spawns the
 * animator from text, Step moves time on by sixtieths of a second, and X reads an arm back. Track
 * positions are offsets from the rest pose, so the expected values are 10 or -10 plus what the
 * curve gives. The tests go on to state changes, layers, parameters, culling, refusals and finally
 * a skinned mesh read from the screen.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr float Tolerance = 1e-3f;

int Id(std::string_view name) { return Animator::StringToHash(name); }

// Records the layer of each callback in order, so a test can tell both how often and in what
// sequence the layers were posed.
class IkCounter final : public Behaviour {
public:
    void OnAnimatorIK(int layer) override { layers.push_back(layer); }

    std::vector<int> layers;
};

class AnimatorTest : public Testing::EngineTest {
protected:
    /// An animator over two arms, which rest at x = 10 and x = -10.
    Animator& Animate(const std::string& controller, const std::string& more = "") {
        // The extra text lands inside the animator's braces, right after the controller, so it has
        // to begin with a comma, as in ", speed: 0".
        return *Spawn("components: [Animator: {controller: " + controller + more + "}]\n" +
                      "children: [{name: Arm_R, position: [10, 0, 0]}, {name: Arm_L, position: [-10, 0, 0]}]")
                    .GetComponent<Animator>();
    }

    static float X(const Animator& animator, std::string_view arm = "Arm_R") {
        return animator.FindBone(arm)->LocalPosition().x;
    }

    /// Moves the right arm from 10 to 16 in a second.
    const std::string slide = "{tracks: {Arm_R: {position: [0, 6], curve: linear}}}";
};

TEST_F(AnimatorTest, ReadsBetweenKeys) {
    // Times are in clip lengths. Three keys lie at 0, 0.5 and 1, so 0.75 is halfway from 4 to 2
    // and gives 3; 2.25 wraps to 0.25 and gives 2. A phase of 0.5 moves 0.75 to 0.25 as well.
    // Without a curve the reading is eased: a quarter of the way to 4 gives 0.15625 * 4 = 0.625.
    // Between two equal keys the value stays level.
    const std::tuple<std::string, float, float> cases[] = {
        {"position: [0, 4, 2], curve: linear", 0.75f, 13},
        {"position: [0, 4, 2], curve: linear", 2.25f, 12},
        {"position: [0, 4], curve: linear, phase: 0.5", 0.75f, 11},
        {"position: [0, 4, 0]", 0.125f, 10.625f},
        {"position: [0, 4, 4, 0]", 0.5f, 14},
    };
    for (const auto& [track, time, x] : cases) {
        // Speed 0 holds the clip at the time given to Play, so the step poses it without moving
        // on.
        Animator& animator = Animate("{states: {A: {clip: {tracks: {Arm_R: {" + track + "}}}}}}", ", speed: 0");
        animator.Play(Id("A"), 0, time);
        Step();
        EXPECT_NEAR(X(animator), x, Tolerance) << track;
    }
}

TEST_F(AnimatorTest, TwinsAndMirroredStatesExchangeSides) {
    const std::string clip = "{tracks: {Arm_R: {position: [0, 8], rotation: [[0, 30, 0]], curve: linear, twin: 0.5}}}";
    Animator& animator = Animate("{states: {A: {clip: " + clip + "}, B: {mirror: true, clip: " + clip + "}}}");
    Step(15);
    // A quarter of a second in, the right arm has moved by 8 * 0.25 = 2. Its twin runs half a clip
    // apart, at 0.75, and moves by 6 to the other side.
    EXPECT_NEAR(X(animator), 12, Tolerance);
    EXPECT_NEAR(X(animator, "Arm_L"), -16, Tolerance);
    // The 30 degree turn is mirrored too: sin(30) is 0.5, and the sign flips.
    EXPECT_NEAR(animator.FindBone("Arm_L")->Forward().x, -0.5f, Tolerance);

    animator.Play(Id("B"), 0, 0);
    Step(15);
    // Mirroring swaps the arms' parts, so the right one now has the offset of 6 and the left one
    // that of 2.
    EXPECT_NEAR(X(animator), 16, Tolerance);
    EXPECT_NEAR(X(animator, "Arm_L"), -12, Tolerance);
}

TEST_F(AnimatorTest, FadesIntoAStateWhichThenLeadsToItsNext) {
    Animator& animator = Animate(R"({states: {
        Stand: {clip: {}, fade: 0},
        Jump: {clip: {length: 0.9, loop: false, tracks: {Arm_R: {position: [4]}}}, fade: 0.5, next: Stand}}})");
    Step();
    animator.Play(Id("Jump"));
    Step(15);
    // After 0.25 of the 0.5 seconds of fading, half of Jump's offset of 4 applies.
    EXPECT_NEAR(X(animator), 12, Tolerance);

    // Playing the state that already runs does not restart it. Jump has had 0.25 seconds and gets
    // 0.75 more; its length is 0.9, so Stand is 0.1 in. A restart would leave Jump still running
    // at 0.75.
    animator.Play(Id("Jump"));
    Step(45);
    EXPECT_TRUE(animator.CurrentState(0).IsName("Stand"));
    EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 0.1f, Tolerance);
    // Stand has a fade of 0, so nothing of Jump's offset remains.
    EXPECT_NEAR(X(animator), 10, Tolerance);
}

TEST_F(AnimatorTest, ALayerReplacesOnlyItsOwnTargetsByItsWeight) {
    Animator& animator = Animate(R"({
        states: {Low: {clip: {tracks: {Arm_R: {position: [2]}, Arm_L: {position: [2]}}}}},
        layers: [{weight: 0, states: {High: {clip: {tracks: {Arm_R: {position: [6]}}}}}}]})",
                                 ", speed: 0");
    const IkCounter& ik = animator.GetSceneObject().AddComponent<IkCounter>();
    Step(3);
    EXPECT_NEAR(X(animator), 12, Tolerance);
    // Three steps bring one callback per layer, and the layer of weight 0 gets its callback too.
    EXPECT_THAT(ik.layers, testing::ElementsAre(0, 1)) << "a still animator poses once";

    animator.SetLayerWeight(1, 0.25f);
    Step();
    // The layer blends from 2 towards 6 by a quarter, which gives 3. It has no track for the left
    // arm, so that keeps the base offset of 2.
    EXPECT_NEAR(X(animator), 13, Tolerance);
    EXPECT_NEAR(X(animator, "Arm_L"), -8, Tolerance);
}

TEST_F(AnimatorTest, ParametersTakeTransitionsAndATriggerIsUsedUp) {
    Animator& animator = Animate(R"({parameters: {Pace: 1}, triggers: [Stop], states: {
        Walk: {clip: {}, transitions: [{to: Run, when: Pace, above: 2}]},
        Run: {clip: {}, transitions: [{to: Walk, when: Stop}]}}})");
    // Walk has no transition on Stop, so the trigger stays set until Run, which has one, uses it
    // up.
    animator.SetTrigger(Id("Stop"));
    Step();
    EXPECT_TRUE(animator.CurrentState(0).IsName("Walk"));

    animator.SetInteger(Id("Pace"), 3);
    Step();
    EXPECT_TRUE(animator.CurrentState(0).IsName("Run"));
    // One step takes one transition: Run was reached in the step before, and only now does the
    // waiting trigger lead back.
    Step();
    EXPECT_TRUE(animator.CurrentState(0).IsName("Walk"));
    EXPECT_EQ(animator.Parameter(Id("Stop")), 0);
}

TEST_F(AnimatorTest, MovesARectangleAndLeavesItWhenDisabled) {
    SceneObject& arrow = Spawn(R"(
rect: {position: [100, 20]}
components: [Animator: {speed: 2, controller: {states: {A: {clip: {tracks: {.: {position: [0, [60, 0, 0]], curve: linear}}}}}}}]
)");
    Step(15);
    arrow.GetComponent<Animator>()->SetEnabled(false);
    Step(5);
    // 15 steps at double speed reach the middle of the clip, so x is 100 + 30. The five steps
    // after disabling add nothing.
    EXPECT_NEAR(Distance(arrow.GetTransform().AsRect()->AnchoredPosition(), Vector2{130, 20}), 0, Tolerance);
}

TEST_F(AnimatorTest, OutOfSightOnlyTimePasses) {
    // From z = 50 the camera looks along +z, away from the arms at the origin.
    Transform& camera = Spawn("{position: [0, 0, 50], components: [Camera]}").GetTransform();
    Animator& animator = Animate("{states: {A: {clip: " + slide + "}}}", ", cullRadius: 20");
    Step(29);
    // Only the first step posed the arm, by 6 / 60 = 0.1.
    EXPECT_NEAR(X(animator), 10.1f, Tolerance);

    camera.SetPosition({0, 0, -50});
    Step();
    // Time went on unseen: the thirtieth step shows 6 * 0.5 = 3, not the second step's 0.2.
    EXPECT_NEAR(X(animator), 13, Tolerance);
}

TEST_F(AnimatorTest, RefusesWhatIsNotThere) {
    Animator& animator = Animate("{states: {A: {clip: " + slide + "}}}");
    EXPECT_THROW(animator.Play(Id("B")), std::invalid_argument);
    // The controller has just its base layer, index 0.
    EXPECT_THROW(animator.SetLayerWeight(1, 1), std::out_of_range);
    EXPECT_THROW(animator.SetFloat(Id("Pace"), 1), std::invalid_argument);

    // Names inside the controller are checked on loading, before any step: a next state that does
    // not exist, then a track for a missing bone.
    EXPECT_THROW(Animate("{states: {A: {clip: {}, next: B}}}"), ContentError);
    EXPECT_THROW(Animate("{states: {A: {clip: {tracks: {Tail: {scale: [2]}}}}}}"), ContentError);
}

TEST_F(AnimatorTest, ASkinnedPoseShowsInPixels) {
    OpenSceneText(R"(
objects:
  - {position: [0, 0, -20], components: [Camera]}
  - children: [{name: Root, children: [{name: Elbow}]}]
    components:
      - Animator: {controller: {states: {A: {clip: {loop: false, tracks: {Elbow: {rotation: [0, [0, 0, 90]]}}}}}}}
      - SkinnedMeshRenderer:
          bones: [Root, Elbow]
          material: {shader: shaders/unlit.glsl, color: "#ff0000"}
          mesh:
            bones: [Root, Elbow]
            parts:
              - {shape: quad, size: [1, 4, 1], position: [0, -2, 0]}
              - {shape: quad, size: [1, 4, 1], position: [0, 2, 0], bone: Elbow}
)");
    // The unlit shader gives plain red, so the pixel can be compared exactly.
    const auto covered = [](Vector3 point) {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return Graphics::Screenshot()->GetPixel(RoundToInt(pixel.x), RoundToInt(pixel.y)) == Colors::Red;
    };

    StepAndDraw();
    EXPECT_TRUE(covered({0, 3, 0}));
    EXPECT_FALSE(covered({-3, 0, 0}));

    // The clip does not loop, so past its end it holds the last key. The elbow's 90 degrees carry
    // the upper quad from (0, 3) to (-3, 0), while the lower quad stays on the root.
    StepSeconds(1.5f);
    StepAndDraw();
    EXPECT_FALSE(covered({0, 3, 0}));
    EXPECT_TRUE(covered({-3, 0, 0}));
    EXPECT_TRUE(covered({0, -3, 0}));
}

}  // namespace
}  // namespace Engine
