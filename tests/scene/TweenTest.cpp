#include "engine/scene/Scene.h"
#include "scene/tween/TweenExtensions.h"
#include "scene/tween/TweenSystem.h"
#include "tests/scene/WorldTest.h"
#include "tests/support/LoggedLines.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

using Easing::Linear;
using testing::ElementsAre;
using TweenExtensions::TweenRemove;

constexpr Vector3 Unit{1, 1, 1};

class TweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        StartSystems<TweenSystem>();
        entity = NewBound();
        transform = TransformOf(entity);
    }

    TweenFactory& Chain(bool isLocal = false) const { return TweenExtensions::Tween(entity, isLocal); }

    std::function<void(Entity)> Note(const std::string& note) {
        return [this, note](Entity) { notes.push_back(note); };
    }

    void PutUnderAParentAt(Vector3 position) const {
        Transform& parent = Scene::CreateObject("Parent").GetTransform();
        parent.SetPosition(position);
        transform->SetParent(parent, false);
    }

    Entity entity;
    Ref<Transform> transform;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StepsFollowEachOtherFromThePredictedPose) {
    Chain().Wait(0.5f).Move(1, {4, 0, 0}, Linear).JumpTo(1, {4, 0, 8}, {0, 2, 0}).Start();
    transform->SetPosition({9, 9, 9});

    Tick(0.25f);
    EXPECT_THAT(transform->Position(), IsAt(Vector3(9, 9, 9)));
    Tick(0.5f);
    EXPECT_THAT(transform->Position(), IsAt(Vector3(1, 0, 0)));
    Tick(1);
    EXPECT_THAT(transform->Position(), IsAt(Vector3(4, 1.5f, 2)));
    Tick(0.75f);
    EXPECT_THAT(transform->Position(), IsAt(Vector3(4, 0, 8)));
    EXPECT_TRUE(entity.HasComponent<TweenComp>()) << "the time has landed on the end, not passed it";
    Tick(0.25f);
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenTest, TwoChainsRunSideBySideInLocalSpace) {
    PutUnderAParentAt({100, 0, 0});
    Chain(true).Wait(0.75f).MoveTo(0.5f, {0, 4, 0}, Linear).Start();
    Chain().ScaleTo(0.25f, Unit * 2.0f, Linear).Wait(0.5f).ScaleTo(0.5f, Unit, Linear).Start();

    Tick(0.25f, 4);
    EXPECT_THAT(transform->Position(), IsAt(Vector3(100, 2, 0)));
    EXPECT_THAT(transform->LocalScale(), IsAt(Unit * 1.5f));
    Tick(0.25f, 2);
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
    EXPECT_TRUE(entity.HasComponent<LocalTweenComp>());
}

TEST_F(TweenTest, RotationsApplyTheirAmountInWorldAxes) {
    const Quaternion start = Quaternion::Euler(0, 90, 0);
    transform->SetRotation(start);
    Chain().Rotate(1, Quaternion::Euler(0, 0, 90), Linear).Start();

    Tick(0.5f);
    EXPECT_THAT(transform->Rotation(), IsTurned(Quaternion::Euler(0, 0, 45) * start));
}

TEST_F(TweenTest, SwingsShakesJumpsAndPunchesLeaveThePoseAndComeBack) {
    const std::function<void(TweenFactory&)> effects[]{
        [](TweenFactory& chain) { chain.RotateSwing(1, Quaternion::Euler(0, 0, 30), 1); },
        [](TweenFactory& chain) { chain.ShakePosition(1, 1, 2); },
        [](TweenFactory& chain) { chain.ShakeScale(1, 0.5f, 1); },
        [](TweenFactory& chain) { chain.Jump(1, Axis::Up); },
        [](TweenFactory& chain) { chain.PunchMove(1, Axis::Up, Linear); },
        [](TweenFactory& chain) { chain.PunchScale(1, Unit * 2.0f, Linear); },
    };
    const TweenPose rest{{1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2}};
    rest.ApplyTo(*transform, false);
    const auto departure = [&] {
        const TweenPose pose = TweenPose::Of(*transform, false);
        return Distance(pose.pos, rest.pos) + Angle(pose.rot, rest.rot) + Distance(pose.scale, rest.scale);
    };

    for (const auto& addEffect : effects) {
        SCOPED_TRACE(&addEffect - effects);
        TweenFactory& chain = Chain();
        addEffect(chain);
        chain.Start();
        Tick(0.25f);
        EXPECT_GT(departure(), 0.7f);
        Tick(1);
        EXPECT_LT(departure(), 0.01f);
    }
}

TEST_F(TweenTest, StepsThatStartTogetherKeepTheirOrder) {
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(std::to_string(i));
        Chain().Wait(1).AddCallback(Note(expected.back())).Start();
    }
    Chain().AddCallback(Note("first")).Start();
    expected.insert(expected.begin(), "first");

    Tick(2);
    EXPECT_EQ(notes, expected);
}

TEST_F(TweenTest, DestroyAndUnbindStepsKeepTheirOwnTimes) {
    const Entity destroyedLast = NewBound();
    const Entity unboundLast = NewBound();
    const Entity destroyedFirst = NewBound();
    TweenExtensions::Tween(destroyedLast).Wait(2).DestroyEntity().Start();
    TweenExtensions::Tween(unboundLast).Wait(2).UnbindEntity().Start();
    TweenExtensions::Tween(destroyedFirst).DestroyEntity().Start();
    Chain().MoveTo(0.25f, {5, 0, 0}, Linear).UnbindEntity().Start();

    Tick(1);
    Step();
    EXPECT_FALSE(destroyedFirst.IsAlive() || entity.IsAlive());
    EXPECT_TRUE(destroyedLast.IsAlive() && unboundLast.IsAlive());
    EXPECT_THAT(transform->Position(), IsAt(Vector3(5, 0, 0))) << "an unbound object stays, at its target";
    Tick(1);
    EXPECT_FALSE(destroyedLast.IsAlive() || unboundLast.IsAlive());
}

TEST_F(TweenTest, JoiningARunningTimelineRunsEveryStepOnce) {
    const auto joinAgain = [&](Entity) { Chain().AddCallback(Note("joined at the very end")).Start(); };
    Chain().Wait(0.5f).AddCallback(Note("begun")).Wait(1).AddCallback(joinAgain).Start();
    Tick(1);
    Chain().AddCallback(Note("joined")).Start();

    Tick(1, 3);
    EXPECT_THAT(notes, ElementsAre("begun", "joined", "joined at the very end"));
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenTest, RemovingStopsWhereItIsOrCompletesWhatHasNotBegun) {
    PutUnderAParentAt({100, 0, 0});
    const auto start = [&] {
        Chain(true).ScaleTo(1, Unit * 3.0f, Linear).MoveTo(1, {0, 7, 0}, Linear).AddCallback(Note("done")).Start();
        Tick(0.5f);
    };

    start();
    TweenRemove(entity, false);
    Tick(5);
    EXPECT_THAT(transform->LocalScale(), IsAt(Unit * 2.0f));
    EXPECT_THAT(notes, ElementsAre());

    start();
    TweenRemove(entity);
    EXPECT_THAT(transform->LocalScale(), IsAt(Unit * 2.5f)) << "the step under way is dropped";
    EXPECT_THAT(transform->Position(), IsAt(Vector3(100, 7, 0))) << "in the timeline's own space";
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(entity.HasComponent<TweenComp>());
}

TEST_F(TweenTest, ACompletionMayDestroyEntitiesAndStartManyTimelines) {
    const Entity neighbour = NewBound();
    std::vector<Entity> heirs;
    const auto makeHeirs = [&](Entity) {
        for (int i = 0; i < 200; ++i) {
            heirs.push_back(NewBound());
            TweenExtensions::Tween(heirs.back()).MoveTo(1, {8, 0, 0}, Linear).Start();
        }
    };
    const auto makeRoom = [&](Entity self) {
        neighbour.Destroy();
        self.Destroy();
        makeHeirs(self);  // the first two take over the freed slots
    };
    Chain().AddCallback(makeHeirs).AddCallback(makeRoom).AddCallback(Note("after its end")).Start();
    TweenExtensions::Tween(neighbour).AddCallback(Note("neighbour")).Start();

    Tick(0.5f, 2);
    EXPECT_THAT(notes, ElementsAre());
    ASSERT_EQ(heirs.size(), 400u);
    for (Entity heir : heirs) ASSERT_THAT(TransformOf(heir).Position(), IsAt(Vector3(4, 0, 0)));
}

TEST_F(TweenTest, NothingReachesTheEntityThatTakesOverADestroyedOnesSlot) {
    Entity heir;
    const auto handOver = [&](Entity self) {
        self.Destroy();
        heir = NewBound();
        TweenExtensions::Tween(heir).Wait(1).Start();
    };
    TweenFactory& late = Chain(true).Wait(5);
    Chain().MoveTo(1, {5, 0, 0}, Linear).AddCallback(handOver).AddCallback(Note("after its end")).Start();

    TweenRemove(entity);
    EXPECT_THROW(late.Start(), std::logic_error);

    ASSERT_EQ(heir.idx, entity.idx);
    EXPECT_EQ(heir.GetComponent<TweenComp>().totalTweenDuration, 1);
    EXPECT_THAT(TransformOf(heir).Position(), IsAt(Vector3()));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, TheDemoSceneTakesItsCubesRoundAndHome) {
    OpenScene("TweenDemo");
    const Transform& cube = Named("Cube").GetTransform();
    const Vector3 start = cube.Position();
    Testing::TakeInfos();

    StepSeconds(2.25f);
    EXPECT_THAT(cube.Position(), IsAt(start + Vector3(-5, 5, 0)));
    StepAndDraw();
    StepSeconds(8);
    EXPECT_THAT(cube.Position(), IsAt(Vector3()));
    EXPECT_THAT(cube.Rotation(), IsTurned(Quaternion::Euler(0, 0, 180)));
    EXPECT_EQ(cube.GetChild(1).GetSceneObject().GetComponents<SceneObjectEntity>().size(), 1u) << "one of two unbound";
    EXPECT_THAT(Testing::TakeInfos(), ElementsAre("Movement Complete", "Movement Complete", "Start Jump", "Start Jump",
                                                  "Shake Start", "Shake Start"));
}

}  // namespace
}  // namespace Brolt::BroltEcsSceneIntegration
