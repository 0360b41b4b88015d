/*
 * Checks small scene helpers one at a time: mesh sizing, colour animation, collider baking,
 * reparenting, ragdolls, the choice of splines, random vectors and throws. Most tests build a tiny
 * scene from YAML, step it if the helper works over time, and compare transforms or components
 * with values worked out by hand. The last two need no scene and call the value types directly.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/shapes/SplineMesh.h"
#include "game/level/helpers/ActiveRagdollMono.h"
#include "game/level/helpers/authoring/SplinePlacer.h"
#include "game/level/helpers/trajectory/Trajectory.h"
#include "game/level/track/SplineData.h"
#include "game/level/track/SplinePositionComp.h"
#include "tests/support/GameTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using BroltPlugins::Trajectory::Trajectory;
using SceneHelpersTest = Testing::GameTest;
using Testing::IsAt;

TEST_F(SceneHelpersTest, ARoadSizesItsMeshAndTextureByItsLength) {
    const SceneObject& road = Spawn(R"(
components:
  - RoadMono
  - SplineCurve: {points: [[0, 0, 0], [0, 0, 50]]}
  - SplineMesh: {segment: {shape: box}, material: {color: "#ffffff"}}
)");
    EXPECT_EQ(road.GetComponent<SplineMesh>()->repeatCount, 3);
    // For a road of 50 the expected scale is 50 / 60.
    EXPECT_NEAR(road.GetComponent<SplineMesh>()->SharedMaterial()->MainTextureScale().y, 0.8333f, 1e-4f);
}

TEST_F(SceneHelpersTest, ColorChangersBobAndTintTheirChildren) {
    OpenSceneText(R"(
objects:
  - components: [AnimatingColorChanger: {EndColor: "#ff0000"}]
    children: [{name: Block, position: [20, 9, 1], draw: &box {mesh: {shape: box}, material: {color: "#ffffff"}}}]
  - components: [PipelineAnimatingColorChanger: {EndColor: "#ff0000", verticalMultiplier: 0}]
    children: [{name: Own, position: [20, 9, 1], draw: *box}]
)");
    Step(7);

    // The wave lies between -1 and 1 and drives both height and colour. At 0 the block is at
    // height 0 with red 0.5; at 1 it is at height 3 with red 0.5 * sin(1) + 0.5, about 0.92. The
    // time is read after the steps, so that it matches the last frame.
    const auto wave = static_cast<float>(std::sin(5 * (Time::Elapsed() + 0.2)));
    const float red = std::sin(wave) * 0.5f + 0.5f;
    const Renderer& block = *Named("Block").GetComponent<Renderer>();
    // The animated height replaces the authored 9, while x and z stay as authored.
    EXPECT_THAT(block.GetTransform().Position(), IsAt(Vector3{20, 3 * wave, 1}));
    EXPECT_NEAR(block.PropertyBlock().GetColor("_Color").r, red, 1e-4f);
    // The first changer tints through the property block and must leave the material white. The
    // second writes to the material itself. Both children are drawn from the same YAML node, so
    // this also shows that the second one's tint doesn't reach the first one's material.
    EXPECT_EQ(block.SharedMaterial()->MainColor(), Colors::White);
    EXPECT_NEAR(Named("Own").GetComponent<Renderer>()->SharedMaterial()->MainColor().r, red, 1e-4f);
}

TEST_F(SceneHelpersTest, ABakedColliderFollowsItsSkin) {
    Spawn(R"(
components:
  - SkinnedMeshRenderer: {mesh: {shape: box, size: 2, bone: Bone, bones: [Bone]}, bones: [Bone]}
  - MeshFilter
  - MeshCollider
  - MeshSyncMono: {skinnedMeshRenderer: ., meshFilter: ., meshCollider: .}
children: [{name: Bone}]
)");
    for (const float height : {0.0f, 3.0f}) {
        Named("Bone").GetTransform().SetPosition({0, height, 0});
        Step();
        // The box has size 2, so its top is 1 above the bone: the ray from height 9 hits at 1,
        // then at 4. The object itself never moves, so a collider that was not baked again would
        // still answer 1 the second time.
        EXPECT_NEAR(Physics::Raycast({{0.2f, 9, 0.4f}, Axis::Down}, 20).value().point.y, height + 1, 0.01f);
    }
}

TEST_F(SceneHelpersTest, AnObjectLeavesItsParentWhereItStands) {
    Spawn("{position: [1, 0, 0], children: [{name: Child, position: [0, 2, 0], components: [UnParentMono]}]}");
    EXPECT_FALSE(Named("Child").GetTransform().Parent());
    // The world position is kept: (1, 0, 0) + (0, 2, 0). Keeping the local position instead would
    // leave the child at (0, 2, 0).
    EXPECT_THAT(Named("Child").GetTransform().Position(), IsAt(Vector3{1, 2, 0}));
}

TEST_F(SceneHelpersTest, InTheDemoARagdollFollowsItsSkeletonAndABallFlies) {
    OpenScene("HelpersDemo");
    StepSeconds(2.5f);
    StepAndDraw();

    const Transform& arm = Named("Ragdoll").GetTransform().GetChild(0).GetChild(0);
    // The ragdoll's arm gets a few degrees and a tenth of a unit of tolerance, while the held
    // object is compared with an exact place.
    EXPECT_LT(Angle(arm.LocalRotation(), Quaternion::Euler(-50, 0, 0)), 6);
    EXPECT_LT(Distance(arm.Position(), {0, -7, 0}), 0.1f);
    EXPECT_THAT(Named("Held").GetTransform().Position(), IsAt(Vector3{0, 10.9f, 0}));
    EXPECT_NEAR(Named("Thrown").GetTransform().Position().x, -2.5f, 0.1f) << "half a second into its second throw";
}

TEST_F(SceneHelpersTest, SetupPinsARagdollEvenWithABoneThatTheSkeletonLacks) {
    const SceneObject& puppet = Spawn(R"(
components: [ActiveRagdollMono: {referenceRoot: Skeleton, ragdollRoot: Ragdoll}]
children:
  - {name: Skeleton, children: [{name: Hips}]}
  - name: Ragdoll
    children:
      - name: Hips
        components: [Rigidbody]
        children: [{name: Tail, components: [Rigidbody, ConfigurableJoint: {connectedBody: ..}]}]
)");
    // The skeleton has no Tail, so Setup has to get past a ragdoll bone without a counterpart. The
    // second that follows would let an unpinned ragdoll fall far beyond the limit of 0.05.
    puppet.GetComponent<ActiveRagdollMono>()->Setup();
    StepSeconds(1);
    EXPECT_LT(Magnitude(Named("Tail").GetTransform().Position()), 0.05f);
}

TEST_F(SceneHelpersTest, APlacerFindsTheNearestSplineOfItsFile) {
    OpenSceneText(R"(
objects:
  - {name: Far, position: [9, 0, 0], components: [SplineCurve: &line {points: [[0, 0, 0], [0, 0, 9]]}]}
  - {name: Near, position: [4, 0, 0], components: [SplineCurve: *line]}
  - {name: Nearest, tag: FlyEndSpline, components: [SplineCurve: *line]}
  - {name: Placer, components: [SplinePlacer]}
)");
    // The placer stands at the origin. The spline at distance 0 is passed over because of its
    // FlyEndSpline tag, so the one at 4 wins over the one at 9.
    EXPECT_EQ(Named("Placer").GetComponent<SplinePlacer>()->spline, Named("Near").GetComponent<SplineCurve>());
}

TEST_F(SceneHelpersTest, OfTwoSplinesAsNearTheOneListedFirstComesFirst) {
    OpenSceneText(R"(
objects:
  - {name: Far, position: [9, 0, 0], components: [SplineCurve: &line {points: [[0, 0, 0], [0, 0, 9]]}]}
  - {name: Right, position: [4, 0, 0], components: [SplineCurve: *line]}
  - {name: Left, position: [-4, 0, 0], tag: FlyEndSpline, components: [SplineCurve: *line]}
)");
    constexpr Vector3 Point{0, 0, 5};
    const auto name = [](const Ref<SplineCurve>& spline) { return spline->GetSceneObject().name; };
    const Ref<SplineCurve> right = Named("Right").GetComponent<SplineCurve>();
    const Ref<SplineCurve> left = Named("Left").GetComponent<SplineCurve>();

    std::vector<std::string> sorted;
    for (const Ref<SplineCurve>& spline : SerializedComponents::SplinePositionSerialized::GetSplinesSorted(Point)) {
        sorted.push_back(name(spline));
    }
    // Right and Left are both 4 away from the point and Far is 9 away. Equal distances keep the
    // order of the scene, and unlike the placer this list includes the tagged spline.
    EXPECT_THAT(sorted, testing::ElementsAre("Right", "Left", "Far")) << "no tag is left out";

    // The first element spells out the pair type, from which the type of the second follows.
    // Swapping the two equally near splines must swap the answer, so a later spline replaces an
    // earlier one only if it is strictly nearer.
    for (const auto& [splines, nearest] : {std::pair{std::vector{right, left}, "Right"}, {{left, right}, "Left"}}) {
        Ref<SplineCurve> found;
        Spline::SplineData{.splines = splines}.Project(Point, found);
        EXPECT_EQ(name(found), nearest);
    }
}

TEST(RandomizedTest, DrawsFromTheLineBetweenItsEndsOnlyWhenAskedTo) {
    RandomizedVector3 value{.min = {1, 2, 3}, .max = {2, 4, 6}};
    EXPECT_EQ(value.Sample(), value.min);

    value.randomize = true;
    const Vector3 sample = value.Sample();
    EXPECT_NE(sample, value.min);
    // The maximum is twice the minimum, so the line between them runs through the origin and a
    // point on it is the minimum times its own x. Halfway, (1.5, 3, 4.5) is (1, 2, 3) * 1.5.
    // Components drawn independently of one another would break this.
    EXPECT_THAT(sample, IsAt(value.min * sample.x));
}

TEST(TrajectoryTest, StaysBetweenItsEnds) {
    const Trajectory throwing({0, 1, 0}, {6, 3, 8}, 5, 10);
    EXPECT_THAT(throwing.SamplePos(-1), IsAt(Vector3{0, 1, 0}));
    // Halfway along the straight line between the ends is (3, 2, 4), and the arc passes 5 above
    // it. Times before the start or after the landing give the ends themselves.
    EXPECT_THAT(throwing.SamplePosNormalizedTime(0.5f), IsAt(Vector3{3, 7, 4}));
    EXPECT_THAT(throwing.SamplePos(9), IsAt(Vector3{6, 3, 8}));

    // With no horizontal distance to cover, the sample stays at the start. A zero as the third
    // argument is rejected by the constructor.
    EXPECT_THAT(Trajectory({1, 1, 1}, {1, 5, 1}, 5, 10).SamplePos(1), IsAt(Vector3{1, 1, 1}));
    EXPECT_THROW(Trajectory({}, {1, 0, 0}, 0, 10), std::invalid_argument);
}

}  // namespace
}  // namespace BroltGame
