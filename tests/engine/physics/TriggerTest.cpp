/*
 * Moves a kinematic runner past thin triggers by its transform and checks which callbacks the
 * ContactLogs receive. A fast runner skips whole triggers between two positions, so the physics
 * has to test the path in between. OpenTrack builds the course, Watch attaches a log and
 * MoveRunner jumps to a place and lets the simulation catch up. Logs are attached after the track
 * has run for some frames.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public Testing::EngineTest {
protected:
    void OpenTrack() {
        // Frame starts at x = 0.9 - 0.35 = 0.55, just beyond the Chest's side at 0.5. It does
        // overlap the Gate, but neither of them has a body. Cloth moves along with the Chest on
        // another layer, and its touches must not show up in the logs.
        OpenSceneText(R"(
objects:
  - {name: Far, position: [0, 0, 22.5], components: [SphereCollider: {radius: 0.05, isTrigger: true}]}
  - {name: Gate, position: [0, 0, 21], components: [BoxCollider: {size: [4, 4, 0.01], isTrigger: true}]}
  - {name: Frame, position: [0.9, 0, 21], components: [BoxCollider: {size: 0.7, isTrigger: true}]}
  - name: Runner
    components: [Rigidbody: {isKinematic: true}]
    children:
      - {name: Chest, layer: Character, components: [BoxCollider: {size: [1, 1, 0.1]}]}
      - {name: Cloth, layer: Flag, components: [BoxCollider]}
)");
        Step(10);
    }

    // Adds a further log on each call, so one object may carry several.
    static ContactLog& Watch(const std::string& name) { return Named(name).AddComponent<ContactLog>(); }

    // The wait spans several fixed steps, so the simulation sees the new position before the logs
    // are read.
    void MoveRunner(float z) {
        Named("Runner").GetTransform().SetPosition({0, 0, z});
        StepSeconds(0.1f);
    }
};

TEST_F(TriggerTest, AFastRunnerEntersEachThinTriggerOnceAndInOrderAtAnyFrameRate) {
    for (const float rate : {10.0f, 60.0f, 240.0f}) {
        SCOPED_TRACE(rate);
        options.simulatedFrameRate = rate;
        Restart();
        OpenTrack();
        ContactLog& runner = Watch("Runner");
        ContactLog& chest = Watch("Chest");
        ContactLog& gate = Watch("Gate");
        ContactLog& frame = Watch("Frame");

        while (Named("Runner").GetTransform().Position().z < 40) {
            // At 10 frames per second this is 5 units a frame, while Gate is 0.01 thick and Chest
            // 0.1: looking at the end positions alone would miss it.
            Named("Runner").GetTransform().Translate(Axis::Forward * (50 * Time::DeltaTime()));
            Step();
        }

        std::vector<std::string> lines = runner.Take();
        // The object with the body and the one with the collider both hear of a contact, in the
        // same order.
        EXPECT_EQ(chest.Take(), lines);
        // The exits are counted and taken out, so that only the order of the entries is compared.
        EXPECT_EQ(std::erase_if(lines, [](const std::string& line) { return line.starts_with('-'); }), 2u);
        EXPECT_THAT(lines, ElementsAre("+Gate", "+Far"));
        EXPECT_THAT(gate.Take(), ElementsAre("+Chest", "-Chest"));
        EXPECT_THAT(frame.Take(), IsEmpty()) << "it stands beside the lane, and the gate that it overlaps has no body";
    }
}

TEST_F(TriggerTest, StayingIsSilentAndComingBackEntersAgain) {
    OpenTrack();
    ContactLog& gate = Watch("Gate");
    ContactLog& deaf = Watch("Gate");
    deaf.SetEnabled(false);

    // The first move enters the gate, the second stays within it, the third leaves and the fourth
    // enters again.
    for (const float z : {21.0f, 21.01f, 10.0f, 21.0f}) MoveRunner(z);
    EXPECT_THAT(gate.Take(), ElementsAre("+Chest", "-Chest", "+Chest"));
    EXPECT_THAT(deaf.Take(), IsEmpty());
}

TEST_F(TriggerTest, WhatMovesWhileTheSimulationIsOffLeavesNoTrail) {
    OpenTrack();
    ContactLog& runner = Watch("Runner");

    Physics::SetAutoSimulation(false);
    MoveRunner(22.5f);
    EXPECT_THAT(runner.Take(), IsEmpty());

    // The runner passed the gate at 21 while the simulation was off. Now only the place where it
    // stands counts, not the way there.
    Physics::SetAutoSimulation(true);
    StepSeconds(0.1f);
    EXPECT_THAT(runner.Take(), ElementsAre("+Far"));
}

TEST_F(TriggerTest, AColliderThatIsNowhereTouchesNothing) {
    OpenTrack();
    ContactLog& runner = Watch("Runner");
    // Comparisons with NaN are false, so a test that looks for a gap finds none and would report a
    // touch. The second move checks the path that starts at NaN.
    for (const float z : {NAN, 10.0f}) MoveRunner(z);
    EXPECT_THAT(runner.Take(), IsEmpty());
}

TEST_F(TriggerTest, ACallbackMayDestroyEitherSide) {
    struct Devourer final : Behaviour {
        void OnTriggerEnter(Collider& other) override {
            Scene::DestroyImmediate(other.GetSceneObject());
            // Its own object goes last, since the component that is running dies with it.
            Scene::DestroyImmediate(GetSceneObject());
        }
    };
    OpenTrack();
    Named("Gate").AddComponent<Devourer>();
    ContactLog& far = Watch("Far");

    // One move leads through both Gate and Far. The chest is destroyed at the gate, so a contact
    // with Far that was found along the same path must not be delivered.
    MoveRunner(30);
    EXPECT_FALSE(Scene::Find("Chest"));
    EXPECT_THAT(far.Take(), IsEmpty());
}

}  // namespace
}  // namespace Engine
