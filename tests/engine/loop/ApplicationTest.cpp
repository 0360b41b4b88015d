/*
 * Checks the main loop: the order of phases within a frame, fixed steps, scene loads, starting,
 * quitting and the release of assets. Recorder components note their callbacks as "Name.Callback",
 * and TakeNotes hands over the notes so far and starts a new list, which is why some tests call it
 * just to drop the notes of their setup. Recorder::reactions runs code in the middle of a
 * callback. Changed options take effect with Restart, and a requested scene load is carried out by
 * the next Step.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameClock.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LoggedLines.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Recorder;

using ApplicationTest = Testing::RecorderTest;

// The pointer is used again after the wait, so the recorder has to outlive the suspension.
Routine NoteNextFrame(Recorder* recorder) {
    co_await NextFrame();
    recorder->Note("Resumed");
}

TEST_F(ApplicationTest, AFrameRunsItsPhasesInOrder) {
    Spawn("{name: Screen, rect: stretch, components: [Canvas, Button]}");
    InputQueue::PressPointer({100, 100});
    Step();
    // This is merely queued, so the click is completed in the frame whose notes are compared
    // below.
    InputQueue::ReleasePointer();

    Spawn(R"(
name: A
components:
  - Recorder
  - Animator: {controller: {states: {Idle: {clip: {}}}}}
  - Rigidbody: {isKinematic: true}
  - BoxCollider: {isTrigger: true}
)");
    // This nameless box shares the origin with A's trigger, which gives A its OnTriggerEnter.
    Spawn("components: [BoxCollider]");
    Add("B");
    Recorder& a = RecorderOf("A");
    a.StartCoroutine(NoteNextFrame(&a));
    Named("Screen").GetComponent<Button>()->onClick.AddListener(a, [&] { a.Note("Click"); });
    // B is destroyed in the middle of the update phase, yet still gets its Update and LateUpdate:
    // destruction waits for the end of the frame.
    Recorder::reactions["A.Update"] = [](Recorder&) { Scene::Destroy(Named("B")); };
    TakeNotes();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Click", "A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate",
                                         "A.OnTriggerEnter", "A.Update", "B.Update", "A.Resumed", "A.OnAnimatorIK",
                                         "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(ApplicationTest, ThereAreFiftyFixedStepsInASecondAtAnyFrameRate) {
    // A fixed step lasts 0.02 seconds. At 10 frames per second each frame has to run 5 steps; at
    // 240 there are 480 frames for 100 steps, so many run none. Time left over must be carried
    // into the next frame, or the count would drift.
    for (const float rate : {10.0f, 50.0f, 60.0f, 240.0f}) {
        options.simulatedFrameRate = rate;
        Restart();
        Add("A");
        StepSeconds(2);
        EXPECT_EQ(std::ranges::count(TakeNotes(), "A.FixedUpdate"), 100) << rate;
    }
}

TEST_F(ApplicationTest, ALongFrameIsCapped) {
    // A frame would last 0.5 seconds and need 25 fixed steps; the cap of 0.1 seconds leaves 5.
    options.simulatedFrameRate = 2;
    Restart();
    Add("A");
    Step();
    EXPECT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_EQ(std::ranges::count(TakeNotes(), "A.FixedUpdate"), 5);
}

TEST_F(ApplicationTest, ALoadEndsTheOldSceneBeforeTheNewOneWakes) {
    Resources::Define("scenes/Next.yaml", "objects: [{name: New, components: [Recorder]}]");
    Add("Old");
    Recorder& kept = Add("Kept");
    // A disabled recorder gets no frame callbacks, so the compared notes come from Old and New
    // alone.
    kept.SetEnabled(false);
    Scene::KeepAcrossLoads(kept.GetSceneObject());
    TakeNotes();

    const SceneLoading::Operation load = SceneLoading::LoadAsync("Next");
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(SceneLoading::ActiveScene(), "Next");
    // Old is gone before New wakes, and New then gets a whole frame within the same Step.
    EXPECT_THAT(TakeNotes(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "New.Start",
                                         "New.FixedUpdate", "New.Update", "New.LateUpdate"));
    EXPECT_TRUE(Scene::Find("Kept"));
}

TEST_F(ApplicationTest, AnUnknownSceneLeavesTheOldOneInPlace) {
    const Ref<Recorder> old = Add("Old");
    EXPECT_THROW(SceneLoading::Load("Atlantis"), ContentError);

    // The direct load throws to its caller. The asynchronous one fails later, inside Step, so it
    // logs the error and still counts as done; code that waits for it does not hang.
    const SceneLoading::Operation load = SceneLoading::LoadAsync("Atlantis");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(old);
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("unknown scene 'Atlantis'"));
}

TEST_F(ApplicationTest, AFailedStartLeavesRoomForTheNext) {
    options.onStart = [] { throw std::runtime_error("no luck"); };
    EXPECT_THROW(Restart(), std::runtime_error);
    options.onStart = nullptr;
    EXPECT_NO_THROW(Restart());
}

TEST_F(ApplicationTest, TheRealClockSleepsUntilAFrameIsDue) {
    constexpr int Frames = 5;
    const auto start = std::chrono::steady_clock::now();
    FrameClock clock(std::nullopt);
    for (int i = 0; i < Frames; ++i) clock.WaitForNextFrame(100);
    // At 100 frames per second a frame lasts 10 ms, so five waits take at least 50 ms, and the
    // first one has to wait in full too. There is no upper bound, as a busy machine may wake the
    // thread late.
    EXPECT_GE(std::chrono::steady_clock::now() - start, Frames * std::chrono::milliseconds(10));
}

TEST_F(ApplicationTest, QuittingEndsTheRunAndSaysGoodbyeWhileTheSceneStands) {
    Recorder& recorder = Add("A");
    Recorder::reactions["A.Update"] = [](Recorder&) { Application::Quit(); };
    // The callback holds a reference to the recorder, so it has to run before the scene is torn
    // down. Were A destroyed first, the note could not be A's last.
    Application::WhenLeaving([&] { recorder.Note("Leaving"); });
    application->Run();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(TakeNotes().back(), "A.Leaving");
}

TEST_F(ApplicationTest, ScenesLeftLongAgoGiveUpTheirAssetsAndCanBeEnteredAgain) {
    Resources::Define("sprites/own.svg", R"(<svg width="2" height="2"/>)");
    Resources::Define("scenes/First.yaml",
                      "objects: [{name: A, components: [SpriteRenderer: {sprite: sprites/own.svg}]}]");
    const auto enter = [&](const std::string& scene) {
        SceneLoading::Load(scene);
        Step();
    };
    enter("First");
    // A weak pointer, so that the test does not itself keep the texture alive.
    const std::weak_ptr<Texture> sprite = Resources::Load<Texture>("sprites/own.svg");

    for (int i = 0; i < 5; ++i) {
        // The texture has to survive while i is 0 to 2, that is until two other scenes have been
        // entered. From 3 on it may be gone, and after the fifth it must be.
        EXPECT_TRUE(i >= 3 || !sprite.expired());
        const std::string name = "Other" + std::to_string(i);
        Resources::Define("scenes/" + name + ".yaml", "objects: []");
        enter(name);
    }
    EXPECT_TRUE(sprite.expired());

    // The texture was given up, so entering the scene again has to load it afresh.
    enter("First");
    EXPECT_TRUE(Scene::Find("A"));
}

}  // namespace
}  // namespace Engine
