/*
 * Runs the ready-made systems and components one by one against real scene objects. A test starts
 * the systems it needs, binds objects written as scene text to entities and then moves time by
 * hand. Tick updates the systems with a chosen frame time, while Step runs a frame of the program,
 * which is where input, physics and the removal of objects happen. Tests that need both step
 * first, so that the systems see the results of that frame.
 */
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "scene/input/RawInputSystem.h"
#include "scene/lifetime/CallLaterSystem.h"
#include "scene/lifetime/DestroySystem.h"
#include "scene/objects/AnimatorComp.h"
#include "scene/objects/ParentSystem.h"
#include "scene/objects/ParticleComp.h"
#include "scene/objects/RagdollComp.h"
#include "scene/objects/SimpleMeshRenderingSystem.h"
#include "tests/scene/WorldTest.h"
#include "tests/support/LoggedLines.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

using BuiltInSystemsTest = WorldTest;

TEST_F(BuiltInSystemsTest, CountdownsFireOneUpdateAfterTheyRunOut) {
    StartSystems<CallLaterSystem, DestroySystem>();
    int calls = 0;
    world.NewEntity().AddComponent<CallLaterComp>() = {0.5f, [&](Entity) { ++calls; }};
    const Entity mortal = Bind("components: [DestroyLaterSerialized: {lifeTime: 0.5}]");

    // Two ticks of 0.25 bring the countdown of 0.5 down to zero, but the action waits for the next
    // update. The object's lifetime keeps the same rule.
    Tick(0.25f, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mortal.IsAlive());
    Tick(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mortal.IsAlive());
    Tick(0.25f);
    // A fourth tick adds nothing: the countdown is used up once it has fired.
    EXPECT_EQ(calls, 1);
}

TEST_F(BuiltInSystemsTest, AnActionMayDestroyItsEntityAndQueueManyOthers) {
    StartSystems<CallLaterSystem>();
    constexpr int Heirs = 200;
    int calls = 0;
    // The action ends its own entity and then adds 200 components of the very type that the system
    // is going through. Their storage may have to grow meanwhile, so the system can't hold on to a
    // reference to the component across the call. No time is set, which makes both generations due
    // within three ticks.
    world.NewEntity().AddComponent<CallLaterComp>().action = [&](Entity self) {
        self.Destroy();
        for (int i = 0; i < Heirs; ++i)
            world.NewEntity().AddComponent<CallLaterComp>().action = [&](Entity) { ++calls; };
    };

    Tick(0.25f, 3);
    EXPECT_EQ(calls, Heirs);
}

TEST_F(BuiltInSystemsTest, OnlyABoxWhollyOutOfViewIsDestroyed) {
    StartSystems<DestroySystem>();
    // The camera stands at the origin and looks along positive z. A box of size 4 reaches 2 each
    // way: around z = -1 it spans -3 to 1 and still touches the view, around z = -3 it spans -5 to
    // -1 and lies wholly behind.
    const Entity touching = Bind("{position: [0, 0, -1], components: [DestroyOutOfScreenSerialized: {boundSize: 4}]}");
    const Entity behind = Bind("{position: [0, 0, -3], components: [DestroyOutOfScreenSerialized: {boundSize: 4}]}");

    Tick(0);
    // Without a camera there is no view to be out of, so nothing is destroyed.
    EXPECT_TRUE(behind.IsAlive()) << "there is no camera yet";
    Spawn("components: [Camera]");
    Tick(0);
    EXPECT_TRUE(touching.IsAlive());
    EXPECT_FALSE(behind.IsAlive());
}

TEST_F(BuiltInSystemsTest, ChildrenFollowTheirParentAndEndWithIt) {
    StartSystems<ParentSystem>();
    const Entity parent = Bind("position: [1, 0, 0]");
    const Entity child = Bind("position: [1, 0, 2]");
    const Entity upright = NewBound();
    ParentComp& link = child.AddComponent<ParentComp>();
    link.parentEntity = parent;
    // The offset is taken before the parent moves: from (1, 0, 0) to (1, 0, 2) it is (0, 0, 2).
    ParentUtils::CalculateLocal(TransformOf(parent), TransformOf(child), link.localPosition, link.localRotation);
    upright.AddComponent<ParentTransformComp>() = {TransformOf(parent), {0, 0, 5}};
    upright.AddComponent<ParentNoRotationSyncComp>();

    // A quarter turn about y carries forward to the right. The child's offset (0, 0, 2) becomes
    // (2, 0, 0), which added to the parent at (0, 9, 0) gives (2, 9, 0). The second follower goes
    // from (0, 0, 5) to (5, 0, 0) likewise, but keeps its own rotation.
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    TransformOf(parent).SetPositionAndRotation({0, 9, 0}, turn);
    Tick(0);
    EXPECT_THAT(TransformOf(child).Position(), IsAt(Vector3(2, 9, 0)));
    EXPECT_THAT(TransformOf(child).Rotation(), IsTurned(turn));
    EXPECT_THAT(TransformOf(upright).Position(), IsAt(Vector3(5, 9, 0)));
    EXPECT_THAT(TransformOf(upright).Rotation(), IsTurned(Quaternion()));

    parent.Destroy();
    // The step removes the parent's object. That matters for the second follower, which knows its
    // parent by transform and not by entity.
    Step();
    Tick(0);
    EXPECT_FALSE(child.IsAlive() || upright.IsAlive());
}

TEST_F(BuiltInSystemsTest, AnEntityWhoseObjectWentWithItsParentIsDestroyedToo) {
    StartSystems<DestroySystem, ParentSystem>();
    Transform& camera = Spawn("components: [Camera]").GetTransform();
    // This object is in full view, so it can't be destroyed for leaving the screen; only the loss
    // of its object can end it.
    const Entity inView = Bind("{position: [0, 0, 5], components: [DestroyOutOfScreenSerialized]}");
    const Entity follower = NewBound();
    // The camera lives on, so the follower too ends because of its own object and not because of
    // its parent.
    follower.AddComponent<ParentTransformComp>().parentTransform = camera;
    SceneObject& holder = Scene::CreateObject("Holder");
    for (Entity entity : {inView, follower}) TransformOf(entity).SetParent(holder.GetTransform());

    // Takes both objects away without telling their entities, which leaves the systems with
    // transforms that no longer exist.
    Scene::DestroyImmediate(holder);
    Tick(0);
    EXPECT_FALSE(inView.IsAlive() || follower.IsAlive());
}

TEST_F(BuiltInSystemsTest, RawInputFollowsThePointerOnAndOffTheUI) {
    StartSystems<RawInputSystem>();
    Spawn(
        "{rect: stretch, components: [Canvas], children: [{rect: {anchor: bottom-left, size: 50}, components: "
        "[Image]}]}");
    Spawn("{position: [0, 10, 0], rotation: [45, 0, 0], components: [Camera]}");
    const RawInputComp& input = world.GetFilter<Filter<RawInputComp>>().Get1(0);
    // The step takes in the queued pointer events, and the tick lets the system copy them. The
    // flags come back in the order went down, is down, went up.
    const auto nextFrame = [&] {
        Step();
        Tick(0);
        return std::array{input.isFingerDownThisFrame, input.isFingerDown, input.isFingerUpThisFrame};
    };

    // The point lies on the image in the corner, which is 50 wide and high. The plain flags report
    // the press, the ones that leave out the UI don't.
    InputQueue::PressPointer({20, 20});
    EXPECT_EQ(nextFrame(), (std::array{true, true, false}));
    EXPECT_FALSE(input.isFingerDownThisFrameNoUI() || input.isFingerDownNoUI());

    InputQueue::MovePointer(Screen::Size() / 2.0f);
    EXPECT_EQ(nextFrame(), (std::array{false, true, false}));
    // The flag goes by where the pointer is now. It turns true although the press began on the
    // image.
    EXPECT_TRUE(input.isFingerDownNoUI());
    // From a height of 10, a ray 45 degrees downwards meets the ground 10 ahead.
    EXPECT_THAT(input.InputRayAtY(0), IsAt(Vector3(0, 0, 10)));

    InputQueue::ReleasePointer();
    EXPECT_EQ(nextFrame(), (std::array{false, false, true}));
    // The release is reported for one frame only.
    EXPECT_EQ(nextFrame(), (std::array{false, false, false}));
}

TEST_F(BuiltInSystemsTest, ARagdollTakesTheFiguresPoseAndFliesOff) {
    const Entity figure = Bind(R"(
components:
  - RagdollSerialized: {ragdollSceneObject: Double, ragdollBoneTransforms: [LimpArm], ragdollBoneTransformRefs: [Arm],
                        ragdollRigidbodies: [LimpHip], ragdollRigidbodyRefs: [Hip], ragdollLayer: Water}
children:
  - {name: Hip, position: [0, 3, 0], children: [{name: Arm, position: [0, 1, 0]}]}
  - name: Double
    active: false
    children: [{name: LimpHip, components: [Rigidbody: {useGravity: false, mass: 5}, SphereCollider], children: [name: LimpArm]}]
)");
    EXPECT_EQ(Scene::FindObjectOfType<RagdollSerialized>()->ragdollLayer, Layers::NameToLayer("Water"));
    const Transform& arm = Named("LimpArm").GetTransform();

    figure.GetComponent<RagdollComp>().Activate({2, 0, 0});
    // The figure ends right after the ragdoll is let go. The double has to be out of its hierarchy
    // by then, or it would be destroyed too.
    figure.Destroy();
    // The limp arm starts where the arm was: 3 for the hip plus 1 for the arm above it.
    EXPECT_THAT(arm.Position(), IsAt(Vector3(0, 4, 0)));
    StepSeconds(1);
    // After one second at a speed of 2 it is 2 away. The body's mass is 5, so the value given is a
    // speed and not an impulse, which would have moved it by only 0.4. Gravity is off to keep the
    // path straight.
    EXPECT_NEAR(arm.Position().x, 2, 0.1f);
}

TEST_F(BuiltInSystemsTest, AParticleCompDrivesAllItsSystems) {
    const Entity effect = Bind(R"(
components: [ParticleSerialized: {particles: [A, B]}]
children:
  - {name: A, components: [ParticleSystem: {rate: 100, material: {}}]}
  - {name: B, components: [ParticleSystem: {rate: 100, material: {}}]}
)");
    const ParticleComp& comp = effect.GetComponent<ParticleComp>();
    // With emission on, a rate of 100 would add particles during the steps below and the count
    // would not stay at 3. The colour is set before the burst because it applies to particles as
    // they start.
    comp.SetEmit(false);
    comp.SetStartColor(Colors::Red);
    comp.Emit(3);
    Step(5);

    ASSERT_EQ(comp.particles.size(), 2u);
    for (const Ref<ParticleSystem>& system : comp.particles) {
        ASSERT_EQ(system->Particles().size(), 3u);
        EXPECT_EQ(system->Particles().front().color, Colors::Red);
    }
}

TEST_F(BuiltInSystemsTest, ASimpleMeshMovesOnlyWhenItIsMarkedAsChanged) {
    StartSystems<SimpleMeshRenderingSystem>();
    Spawn("components: [Camera]");
    Resources::Define("meshes/box.yaml", "shape: box");
    SimpleMeshRendererComp& comp = world.NewEntity().AddComponent<SimpleMeshRendererComp>();
    // Assigns the whole component, so mesh and material have to be set after it.
    comp = {.pos = {0, 0, 5}, .scale = {1, 1, 1}, .changed = true};
    comp.mesh = Resources::Load<Mesh>("meshes/box.yaml");
    comp.material = std::make_shared<Material>();
    const auto trianglesDrawn = [&] {
        Step();
        Tick(0);
        // Drawing comes after the tick, since the statistics are those of the last frame drawn.
        application->Draw();
        return Graphics::LastFrameStatistics().triangles;
    };

    const int withBox = trianglesDrawn();
    // The position changes without the mark, so the matrix keeps the old z of 5 and the box is
    // drawn where it was.
    comp.pos.z = 9;
    EXPECT_EQ(trianglesDrawn(), withBox);
    EXPECT_EQ(comp.matrix4X4[3].z, 5);

    InputQueue::PressKey(Key::Space);
    // Pressing space takes the mesh out of the picture. A box has six sides of two triangles, so
    // exactly 12 are missing.
    EXPECT_EQ(trianglesDrawn(), withBox - 12);
}

TEST_F(BuiltInSystemsTest, AnAnimatorWrapperWithoutAnAnimatorSaysSo) {
    // The entity is still created; it just goes without the component, and the error names the
    // object.
    EXPECT_FALSE(Bind("{name: Statue, components: [AnimatorSerialized]}").HasComponent<AnimatorComp>());
    EXPECT_THAT(Testing::TakeErrors(), testing::ElementsAre("Please attach an animator to , Statue's view"));
}

}  // namespace
}  // namespace Brolt::BroltEcsSceneIntegration
