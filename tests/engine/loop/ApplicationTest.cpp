#include <gmock/gmock.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/loop/SceneLoading.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/Recorder.h"
#include "tests/support/LoggedLines.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Recorder;

using ApplicationTest = Testing::RecorderTest;

Routine NoteNextFrame(Recorder* recorder) {
    co_await NextFrame();
    recorder->Note("Resumed");
}

TEST_F(ApplicationTest, AFrameRunsItsPhasesInOrder) {
    Recorder& a = Add("A");
    Add("B");
    a.StartCoroutine(NoteNextFrame(&a));
    Recorder::reactions["A.Update"] = [](Recorder&) { Scene::Destroy(Named("B")); };
    TakeNotes();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                         "A.Resumed", "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(ApplicationTest, ThereAreFiftyFixedStepsInASecondAtAnyFrameRate) {
    for (const float rate : {10.0f, 50.0f, 60.0f, 240.0f}) {
        options.simulatedFrameRate = rate;
        Restart();
        Add("A");
        StepSeconds(2);
        EXPECT_EQ(std::ranges::count(TakeNotes(), "A.FixedUpdate"), 100) << rate;
    }
}

TEST_F(ApplicationTest, ALongFrameIsCapped) {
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
    kept.SetEnabled(false);
    Scene::KeepAcrossLoads(kept.GetSceneObject());
    TakeNotes();

    const SceneLoading::Operation load = SceneLoading::LoadAsync("Next");
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(SceneLoading::ActiveScene(), "Next");
    EXPECT_THAT(TakeNotes(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "New.Start",
                                         "New.FixedUpdate", "New.Update", "New.LateUpdate"));
    EXPECT_TRUE(Scene::Find("Kept"));
}

TEST_F(ApplicationTest, AnUnknownSceneLeavesTheOldOneInPlace) {
    const Ref<Recorder> old = Add("Old");
    EXPECT_THROW(SceneLoading::Load("Atlantis"), ContentError);

    const SceneLoading::Operation load = SceneLoading::LoadAsync("Atlantis");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(old);
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("unknown scene 'Atlantis'"));
}

TEST_F(ApplicationTest, QuittingEndsTheRunAndSaysGoodbyeWhileTheSceneStands) {
    Recorder& recorder = Add("A");
    Recorder::reactions["A.Update"] = [](Recorder&) { Application::Quit(); };
    Application::WhenLeaving([&] { recorder.Note("Leaving"); });
    application->Run();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(TakeNotes().back(), "A.Leaving");
}

}  // namespace
}  // namespace Engine
