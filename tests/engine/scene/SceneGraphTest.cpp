/*
 * Checks the life of scene objects: copying, waking, reparenting, destruction, handles and
 * coroutines. Tests spawn objects from YAML, provoke an event directly or by stepping frames, and
 * often compare the notes that the recorders left. Reactions put an operation into the middle of a
 * callback, which is how changes to a hierarchy are tried while the engine is still walking
 * through it. Spawning active recorders leaves notes too, so a test that compares an exact list
 * takes those away first.
 */
#include <gmock/gmock.h>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LoggedLines.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Recorder;

using SceneGraphTest = Testing::RecorderTest;

// The coroutine's frame keeps a copy of each argument, the unnamed pointer too, so that pointer's
// use count tells whether the frame still exists.
Routine NoteAfter(Recorder* recorder, float seconds, std::shared_ptr<int> /*held*/ = {}) {
    co_await Seconds(seconds);
    recorder->Note("Resumed");
}

TEST_F(SceneGraphTest, ACopyRefersToItsOwnPartsAndKeepsOuterReferences) {
    Recorder& outsider = Add("Outsider");
    SceneObject& original = Spawn(R"(
name: Body
components: [Recorder: {partner: Hand}]
children: [{name: Hand, components: [Recorder]}]
)");
    RecorderOf("Hand").partner = outsider;

    Ref<Recorder> partnerOnWaking;
    // Set only after the original woke, so that it runs for the copy alone. References must
    // already lead to the copy's own Hand when Body wakes, although Hand itself wakes later.
    Recorder::reactions["Body.Awake"] = [&](Recorder& body) { partnerOnWaking = body.partner; };
    TakeNotes();
    const SceneObject& copy = Scene::Instantiate(original);

    EXPECT_THAT(TakeNotes(), ElementsAre("Body.Awake", "Body.OnEnable", "Hand.Awake", "Hand.OnEnable"));
    EXPECT_EQ(&partnerOnWaking->GetTransform(), &copy.GetTransform().GetChild(0));
    EXPECT_EQ(partnerOnWaking->partner.Get(), &outsider);
    EXPECT_EQ(original.GetComponent<Recorder>()->partner.Get(), &RecorderOf("Hand"));
}

TEST_F(SceneGraphTest, InactiveObjectsWakeLateAndStartOnlyOnce) {
    SceneObject& parent = Spawn("{active: false, children: [{name: A, components: [Recorder]}]}");
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_FALSE(Scene::FindObjectOfType<Recorder>());

    parent.SetActive(true);
    Step();
    EXPECT_THAT(TakeNotes(), Contains("A.Start"));

    // Off and on again between two frames brings a disable and an enable, but no second Awake or
    // Start.
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(SceneGraphTest, AHandleStaysDeadWhenItsSlotIsUsedAgain) {
    const Ref<Recorder> recorder = Add("A");
    Scene::Destroy(recorder->GetSceneObject());
    EXPECT_TRUE(recorder) << "until the frame ends";
    Step();
    // Several newcomers, so that the freed slot is taken again; the old handle must not reach one
    // of them.
    for (int i = 0; i < 5; ++i) Add("B");

    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->Enabled(), std::logic_error);
    EXPECT_THROW(Ref<Recorder>()->Enabled(), std::logic_error);
}

TEST_F(SceneGraphTest, ACallbackMayDestroyItsOwnHierarchy) {
    for (const std::string callback : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(callback);
        // Starts inactive, so that the handle and the reaction are in place before the first
        // callback runs.
        SceneObject& root = Spawn(R"(
active: false
children: [{name: A, components: [Recorder]}, {name: B, components: [Recorder]}]
)");
        const Ref<Recorder> sibling = RecorderOf("B");
        Recorder::reactions = {{"A." + callback, [&](Recorder&) { Scene::DestroyImmediate(root); }}};
        root.SetActive(true);
        Step();
        // A step by itself neither disables nor destroys A, so the last two rounds need this push
        // to reach their callback.
        if (sibling) Scene::DestroyImmediate(Named("A"));

        const std::vector<std::string> notes = TakeNotes();
        EXPECT_FALSE(sibling);
        EXPECT_EQ(std::ranges::count(notes, "A.OnDestroy"), 1);
        // B may be gone before it ever woke, as when A's Awake destroys the root; then it must not
        // get an OnDestroy either.
        EXPECT_EQ(std::ranges::count(notes, "B.OnDestroy"), std::ranges::count(notes, "B.Awake"));
        EXPECT_THAT(Scene::Roots(), IsEmpty());
    }
}

TEST_F(SceneGraphTest, WhatIsDestroyedInTheMiddleOfADeactivationIsStillDisabled) {
    SceneObject& parent = Spawn("{name: A, components: [Recorder], children: [{name: B, components: [Recorder]}]}");
    // The deactivation has reached A but not yet B at this moment; B still gets its OnDisable,
    // once, before its OnDestroy.
    Recorder::reactions["A.OnDisable"] = [](Recorder&) { Scene::DestroyImmediate(Named("B")); };
    TakeNotes();
    parent.SetActive(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("A.OnDisable", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(SceneGraphTest, AChildCanBeRescuedFromADyingParentButNotFromADeadOne) {
    SceneObject& parent = Spawn("{name: A, components: [Recorder], children: [{name: B, components: [Recorder]}]}");
    // Both are already disabled here. As a root, B is active again, so it is enabled instead of
    // being destroyed.
    Recorder::reactions["A.OnDestroy"] = [](Recorder&) { Named("B").GetTransform().SetParent(nullptr); };
    TakeNotes();
    Scene::DestroyImmediate(parent);
    EXPECT_THAT(TakeNotes(), ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnEnable"));

    EXPECT_THROW(parent.GetTransform().SetParent(Named("B").GetTransform()), std::logic_error);
    EXPECT_THROW(parent.GetTransform().SetAsLastSibling(), std::logic_error);
}

TEST_F(SceneGraphTest, ACopyMayGoBelowItsOwnOriginal) {
    SceneObject& original = Spawn("{components: [Recorder], children: [{name: B, components: [Recorder]}]}");
    // The copy hangs below a part of what is being copied and must not be copied in turn: two
    // recorders and two more make four.
    Scene::Instantiate(original, Named("B").GetTransform());
    EXPECT_EQ(Scene::FindObjectsOfType<Recorder>().size(), 4u);
}

TEST_F(SceneGraphTest, FindingGoesByHierarchyOrder) {
    Recorder& a = Add("A");
    Recorder& b = Add("B");
    Recorder& c = Add("C");
    b.GetTransform().SetSiblingIndex(0);
    c.GetTransform().SetParent(b.GetTransform());
    // Parents come before their children: moving B to the front gives B, A, C, and C below B gives
    // B, C, A.
    EXPECT_THAT(Scene::FindObjectsOfType<Recorder>(), ElementsAre(&b, &c, &a));
}

TEST_F(SceneGraphTest, WhatACallbackThrowsIsLoggedAndTheFrameGoesOn) {
    Add("A");
    Add("B");
    Recorder::reactions["A.Update"] = [](Recorder& a) { a.partner->Enabled(); };
    Step();
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("A: a null reference was followed"));
    EXPECT_THAT(TakeNotes(), testing::IsSupersetOf({"B.Update", "A.LateUpdate"}));
}

TEST_F(SceneGraphTest, ACoroutineWaitsInGameTime) {
    Recorder& recorder = Add("A");
    // A frame lasts 0.02 seconds: four make 0.08, which is too early, and the fifth makes 0.10.
    recorder.StartCoroutine(NoteAfter(&recorder, 0.09f));
    Step(4);
    EXPECT_THAT(TakeNotes(), testing::Not(Contains("A.Resumed")));
    Step();
    EXPECT_THAT(TakeNotes(), Contains("A.Resumed"));
}

TEST_F(SceneGraphTest, ACoroutineIsDroppedWithItsOwner) {
    const std::function<void(Recorder&)> endings[] = {
        [](Recorder& owner) { Scene::DestroyImmediate(owner); },
        [](Recorder& owner) { Scene::Destroy(owner.GetSceneObject()); },
        [](Recorder& owner) { owner.GetSceneObject().SetActive(false); },
    };
    for (const auto& end : endings) {
        const auto held = std::make_shared<int>();
        Recorder& owner = Add("A");
        owner.StartCoroutine(NoteAfter(&owner, 0.1f, held));
        end(owner);
        StepSeconds(1);
        EXPECT_THAT(TakeNotes(), testing::Not(Contains("A.Resumed")));
        // Only the local pointer is left, so the coroutine's frame is gone and not just asleep.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(SceneGraphTest, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    Transform& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& child = Spawn("position: [5, 2, 3]").GetTransform();
    // The child lies (4, 0, 0) from the parent. The parent's turn of 90 degrees makes that its
    // forward direction, and its scale of 2 halves the distance, hence (0, 0, 2).
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Angle(child.Rotation(), {}), 0.1f);

    parent.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), {4, 0, 0}), 1e-5f);
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
