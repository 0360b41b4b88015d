/*
 * Checks that contacts found by physics reach entities as event components that last for one
 * update. A step of the program moves the bodies and lets the listeners on the objects gather
 * contacts; the tick after it has the trigger and collision systems turn these into events and
 * clear the ones from before. Tests place spheres inside or outside a gate and collect what shows
 * up on its entity frame by frame.
 */
#include "scene/contacts/CollisionSystem.h"
#include "scene/contacts/TriggerSystem.h"
#include "tests/scene/WorldTest.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

using testing::ElementsAre;

class ContactTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The trigger system is added by hand to keep a pointer to it, so that a test can switch
        // it off. It has to be added before the call below starts the systems.
        triggerSystem = &manager.AddSystem<TriggerSystem>();
        StartSystems<CollisionSystem>();
    }

    // The body is kinematic, so it moves only when a test sets its position. It starts at z = -20,
    // well clear of a gate at the origin.
    Transform& SpawnRunner(const std::string& name) {
        return Spawn("{name: " + name +
                     ", position: [0, 0, -20], components: [Rigidbody: {isKinematic: true}, SphereCollider]}")
            .GetTransform();
    }

    /// Runs for a while and gives a line for each update that has left an event on the gate.
    std::vector<std::string> Watch(Entity gate) {
        std::vector<std::string> seen;
        // Ten frames are far more than one contact needs. An event that stayed on, or was reported
        // twice, would show up as a second line.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            Tick(0);
            const std::string line =
                Describe<TriggerEnteredEventComp>(gate, "+") + Describe<TriggerExitEventComp>(gate, "-");
            if (!line.empty()) seen.push_back(line);
        }
        return seen;
    }

    template <class Event>
    static std::string Describe(Entity gate, const std::string& sign) {
        std::string line;
        // No component means no event in this update, which gives an empty text. Otherwise each
        // collider adds a sign and a name, such as +A+B.
        if (!gate.HasComponent<Event>()) return line;
        for (const Ref<Collider>& collider : gate.GetComponent<Event>().colliders)
            line += sign + collider->GetSceneObject().name;
        return line;
    }

    TriggerSystem* triggerSystem = nullptr;
};

// The three gates differ in where the collider is: on the listening object itself, on a child, or
// on a child below a body. The test of each must come out the same.
constexpr const char* Gate = "components: [BoxCollider: {isTrigger: true}, TriggerSerialized]";
constexpr const char* GateWithChildTrigger =
    "{components: [TriggerSerialized], children: [components: [BoxCollider: {isTrigger: true}]]}";
constexpr const char* GateWithBody =
    "{components: [TriggerSerialized, Rigidbody: {isKinematic: true}], children: [components: [BoxCollider: "
    "{isTrigger: true}]]}";

TEST_F(ContactTest, AContactIsSeenExactlyOnceUntilTheTriggerIsDisarmed) {
    for (const char* yaml : {Gate, GateWithChildTrigger, GateWithBody}) {
        SCOPED_TRACE(yaml);
        const Entity gate = Bind(yaml);
        Transform& runner = SpawnRunner("A");
        EXPECT_THAT(Watch(gate), ElementsAre());

        runner.SetPosition({});
        EXPECT_THAT(Watch(gate), ElementsAre("+A"));
        runner.SetPosition({0, 0, 20});
        EXPECT_THAT(Watch(gate), ElementsAre("-A"));

        // Without this component the trigger is disarmed, although its collider is still there and
        // the runner passes into it again.
        gate.RemoveComponent<TriggerComp>();
        Step();
        runner.SetPosition({});
        EXPECT_THAT(Watch(gate), ElementsAre());

        // The runner is standing at the origin, where the next gate will be, so it is switched off
        // before the next round.
        runner.GetSceneObject().SetActive(false);
        gate.Destroy();
        Step();
    }
}

TEST_F(ContactTest, APooledTriggerWorksAgainWithTheForwarderThatItHas) {
    SceneObject& original = Spawn(GateWithChildTrigger);
    original.AddComponent<SceneObjectEntity>();
    Transform& runner = SpawnRunner("A");
    // Ending the first entity sends its view to the pool, and the step completes that. The next
    // one gets the same view.
    SceneObjectEntity::CreateEntityPooled(world, original).Destroy();
    Step();

    const Entity gate = SceneObjectEntity::CreateEntityPooled(world, original);
    runner.SetPosition({});
    EXPECT_THAT(Watch(gate), ElementsAre("+A"));
    // The child's forwarder from the first use is still there. Adding another on each use would
    // report every contact more than once.
    EXPECT_EQ(EntityExtensions::GetSceneObject(gate).GetComponentsInChildren<TriggerChildMono>().size(), 1u);
}

TEST_F(ContactTest, ContactsPileUpWhileTheSystemIsOff) {
    const Entity gate = Bind(Gate);
    Transform& first = SpawnRunner("A");
    Transform& second = SpawnRunner("B");

    triggerSystem->disabled = true;
    for (Transform* runner : {&first, &second}) {
        // The system is off, so the contacts are gathered but become no events yet.
        runner->SetPosition({});
        EXPECT_THAT(Watch(gate), ElementsAre());
    }
    first.SetPosition({0, 0, 20});
    Watch(gate);

    triggerSystem->disabled = false;
    // Everything gathered comes out in one update. A is listed both as entering and as leaving,
    // since going away doesn't cancel the earlier contact. Entries stand before exits because
    // Watch writes them in that order.
    EXPECT_THAT(Watch(gate), ElementsAre("+A+B-A"));
}

TEST_F(ContactTest, ASwitchedOffListenerGetsOnlyTheEventsThatSystemsAdd) {
    const Entity gate = Bind(GateWithChildTrigger);
    gate.GetComponent<TriggerComp>().triggerMono->SetEnabled(false);
    Transform& runner = SpawnRunner("A");
    runner.SetPosition({});
    // This event is added by hand after the listener was switched off. The first tick inside Watch
    // removes it before anything is read, and the runner's real contact isn't reported either, so
    // no line appears.
    gate.AddComponent<TriggerEnteredEventComp>().colliders.push_back(runner.GetSceneObject().GetComponent<Collider>());

    EXPECT_THAT(Watch(gate), ElementsAre()) << "and the next update removes those too";
}

TEST_F(ContactTest, AFallingBodyReportsItsLandingOnce) {
    // The floor is 1 thick around the origin, so its top is at 0.5 and the ball falls a short way
    // from 2.
    const SceneObject& floor = Spawn("components: [BoxCollider: {size: [20, 1, 20]}]");
    const Entity ball =
        Bind("{position: [0, 2, 0], components: [Rigidbody, SphereCollider, CollisionListenerSerialized]}");

    std::vector<Ref<Collider>> hit;
    // The frames go on after the landing, while the ball rests on the floor. Staying in touch must
    // not count as another collision, so the list ends with a single entry.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        Tick(0);
        if (!ball.HasComponent<OnCollisionEnterEventComp>()) continue;
        for (const Collision& collision : ball.GetComponent<OnCollisionEnterEventComp>().collisions)
            hit.push_back(collision.collider);
    }
    EXPECT_THAT(hit, ElementsAre(floor.GetComponent<Collider>()));
}

}  // namespace
}  // namespace Brolt::BroltEcsSceneIntegration
