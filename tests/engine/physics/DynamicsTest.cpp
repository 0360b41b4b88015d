/*
 * Runs rigid bodies and joints through simulated time and checks where they end up, within
 * tolerances, as the solver only comes close. ContactLog gives the order of contact callbacks in
 * the first test; the joint tests share the arm that OpenArm builds and differ in the joint they
 * hang it on. Scene units are such that a collider without a size is 1 wide.
 */
#include <gmock/gmock.h>

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class DynamicsTest : public Testing::EngineTest {
protected:
    /// An arm that reaches forward from a shoulder in the air.
    Transform& OpenArm(const std::string& joint) {
        // The joint's text becomes the last component of the arm. The arm's origin lies in the
        // shoulder and its capsule 1 ahead of it, so gravity pulls the arm round the joint, and
        // the drag lets the swing die down within the seconds that the tests wait.
        OpenSceneText(R"(
objects:
  - name: Shoulder
    position: [0, 5, 0]
    components: [Rigidbody: {isKinematic: true}, SphereCollider]
    children:
      - name: Arm
        components:
          - Rigidbody: {drag: 2, angularDrag: 2}
          - CapsuleCollider: {center: [0, 0, 1], radius: 0.2, direction: 2}
          - )" + joint);
        return Named("Arm").GetTransform();
    }
};

TEST_F(DynamicsTest, ABodyFallsThroughATriggerLandsAndLeavesAgain) {
    OpenSceneText(R"(
objects:
  - {name: Floor, components: [BoxCollider: {size: [20, 2, 20], center: [0, -1, 0]}]}
  - {name: Mist, position: [0, 2.5, 0], components: [BoxCollider: {isTrigger: true}]}
  - {name: Crate, position: [0, 5, 0], components: [Rigidbody, BoxCollider]}
)");
    SceneObject& crate = Named("Crate");
    auto& log = crate.AddComponent<ContactLog>();

    StepSeconds(2);
    // The floor's top is at 0, so a crate of size 1 rests with its centre at 0.5.
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_THAT(log.Take(), ElementsAre("+Mist", "-Mist", "hit Floor"));

    // A body that joins elsewhere must not make the crate's resting contact end or begin anew.
    Spawn("{position: [5, 3, 0], components: [Rigidbody, SphereCollider]}");
    StepSeconds(0.1f);
    crate.GetComponent<Rigidbody>()->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    // Short enough that the crate is still in the air, so no second hit is logged.
    StepSeconds(0.2f);
    EXPECT_THAT(log.Take(), ElementsAre("left Floor"));

    // With the floor in place the crate would come to rest at 0.5 again; below 0 it can only get
    // if the collider went with its object.
    Scene::Destroy(Named("Floor"));
    StepSeconds(1);
    EXPECT_LT(crate.GetTransform().Position().y, 0);
}

TEST_F(DynamicsTest, EachForceModeChangesTheVelocityByItsOwnRule) {
    Rigidbody& body = *Spawn("components: [Rigidbody: {mass: 4, useGravity: false}]").GetComponent<Rigidbody>();
    // For a push of 8 on a mass of 4: Force gives 8 / 4 * 0.02 = 0.04, Impulse 8 / 4 = 2,
    // VelocityChange 8 and Acceleration 8 * 0.02 = 0.16. The test runs on for 0.1 seconds, so a
    // force must act for one fixed step and then be spent.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.04f},
                                      {ForceMode::Impulse, 2.0f},
                                      {ForceMode::VelocityChange, 8.0f},
                                      {ForceMode::Acceleration, 0.16f}}) {
        body.velocity = {};
        body.AddForce({8, 0, 0}, mode);
        StepSeconds(0.1f);
        EXPECT_NEAR(body.velocity.x, speed, 1e-4f);
    }

    body.AddForceAtPosition({1, 0, 0}, body.GetTransform().Position() + Axis::Forward, ForceMode::Impulse);
    StepSeconds(0.5f);
    EXPECT_GT(body.GetTransform().Forward().x, 0.05f) << "pushed to the right at its front, it turns right";
}

TEST_F(DynamicsTest, AFixedJointCarriesItsBodyAlong) {
    const Transform& arm = OpenArm("FixedJoint: {connectedBody: Shoulder}");
    // As a child the arm would follow the shoulder's transform anyway; detached, it has only the
    // joint to pull it along.
    Named("Arm").GetTransform().SetParent(nullptr);
    StepSeconds(0.1f);
    Named("Shoulder").GetTransform().SetPosition({1, 5, 0});
    StepSeconds(2);
    EXPECT_LT(Distance(arm.Position(), {1, 5, 0}), 0.02f);
    EXPECT_LT(Angle(arm.Rotation(), Quaternion{}), 2);
}

TEST_F(DynamicsTest, ACharacterJointSagsAsFarAsItsLimit) {
    const Transform& arm = OpenArm("CharacterJoint: {connectedBody: Shoulder, limits: {lowTwist: -5, highTwist: 30}}");
    StepSeconds(3);
    // The joint has to hold its anchor while the arm turns. Unlimited, the arm would hang straight
    // down at 90 degrees, but highTwist stops it at 30.
    EXPECT_LT(Distance(arm.Position(), {0, 5, 0}), 0.02f);
    EXPECT_LT(Angle(arm.Rotation(), Quaternion::Euler(30, 0, 0)), 2);
}

TEST_F(DynamicsTest, ADriveReachesItsTargetOnlyWithinItsForce) {
    const Transform& arm = OpenArm("ConfigurableJoint: {connectedBody: Shoulder}");
    ConfigurableJoint& joint = *Named("Arm").GetComponent<ConfigurableJoint>();
    const Quaternion raised = Quaternion::Euler(-30, 40, 0);
    // The joint takes its target the other way round, as the inverse of the local rotation that
    // the arm is to reach.
    joint.targetRotation = Inverse(raised);
    joint.angularXDrive = joint.angularYZDrive = {.positionSpring = 2000, .positionDamper = 50};
    StepSeconds(3);
    EXPECT_LT(Angle(arm.LocalRotation(), raised), 3);

    // A force of 0.5 cannot carry the arm's weight, so the arm sinks until it points almost
    // straight down, however stiff the spring is.
    joint.angularXDrive.maximumForce = joint.angularYZDrive.maximumForce = 0.5f;
    StepSeconds(4);
    EXPECT_LT(arm.Forward().y, -0.95f);
}

}  // namespace
}  // namespace Engine
