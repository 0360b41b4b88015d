/*
 * Turns a joint into a Bullet constraint and works its springs. `MakeConstraint` ties two bodies
 * together at the joint's anchor and records the rest pose on its first call; `Drive` measures
 * from that record, so before then it does nothing. `Drive` changes the angular velocities at
 * once, by impulses that each cover one `Time::FixedDeltaTime`, so it belongs once in each fixed
 * step.
 */
#include "engine/physics/internal/JointLink.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

btTransform PoseOf(const Ref<Rigidbody>& body) {
    if (!body) return btTransform::getIdentity();
    return ToBullet(body->GetTransform().Position(), body->GetTransform().Rotation());
}

/// The rotation's axis, as long as its angle in radians, the shorter way round.
btVector3 RotationVector(btQuaternion rotation) {
    // A quaternion and its negative are the same rotation. With w not below 0 the angle is at most
    // half a turn: 270 degrees one way becomes 90 the other way.
    if (rotation.w() < 0) rotation = -rotation;
    const btVector3 axis(rotation.x(), rotation.y(), rotation.z());
    const float sine = axis.length();
    return sine > 0 ? axis * (2 * std::atan2(sine, rotation.w()) / sine) : axis;
}

/// Solves for the speed after the step, so that no spring is too stiff to be stable.
float SpringImpulse(const JointDrive& drive, float error, float speed, float inverseInertia) {
    constexpr float Step = Time::FixedDeltaTime;
    const float resistance = drive.positionDamper + drive.positionSpring * Step;
    // The torque is spring * error - resistance * (speed after the step), and that speed is speed
    // + torque * Step * inverseInertia. Solved for the torque, this gives the divisor: where
    // resistance * Step * inverseInertia is 3, a quarter of the plain torque is left.
    const float torque = (drive.positionSpring * error - resistance * speed) / (1 + resistance * Step * inverseInertia);
    const float limit = std::abs(drive.maximumForce);
    return std::clamp(torque, -limit, limit) * Step;
}

}  // namespace

std::unique_ptr<btTypedConstraint> JointLink::MakeConstraint(btRigidBody& body, btRigidBody& connected) {
    constexpr float EasingCorrection = 0.2f;  // of the error, in each step
    constexpr float SnappingCorrection = 0.8f;
    constexpr float Give = 1e-4f;

    const Transform& transform = joint->GetTransform();
    const btTransform pivot = ToBullet(transform.TransformPoint(joint->anchor), transform.Rotation());
    // Kept relative to the connected body, or to the world without one, and taken only once, so a
    // constraint made anew for a joint that is already bent still measures from the first pose.
    if (!restInConnected) restInConnected = PoseOf(joint->connectedBody).inverseTimes(pivot);
    const btTransform rest = PoseOf(joint->connectedBody) * *restInConnected;

    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(body, connected, body.getWorldTransform().inverseTimes(pivot),
                                                         connected.getWorldTransform().inverseTimes(rest));
    // Axes 0 to 2 are the linear ones, which Bullet locks by default. The angular ones turn freely
    // until limits are set.
    for (int axis = 0; axis < 3; ++axis) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, joint->Projects() ? SnappingCorrection : EasingCorrection, axis);
        constraint->setParam(BT_CONSTRAINT_STOP_CFM, joint->enablePreprocessing ? Give : 0, axis);
    }
    if (const std::optional<JointLimits> limits = joint->Limits()) {
        constraint->setAngularLowerLimit(btVector3(limits->lowTwist, -limits->swingY, -limits->swingZ) * DegToRad);
        constraint->setAngularUpperLimit(btVector3(limits->highTwist, limits->swingY, limits->swingZ) * DegToRad);
    }
    return constraint;
}

void JointLink::Drive(btRigidBody& body, btRigidBody& connected) const {
    const auto* driven = dynamic_cast<const ConfigurableJoint*>(joint);
    if (!driven || !restInConnected) return;

    const btQuaternion rest = (PoseOf(joint->connectedBody) * *restInConnected).getRotation();
    const btQuaternion target = rest * ToBullet(Inverse(driven->targetRotation));
    const btVector3 error = RotationVector(target * body.getOrientation().inverse());

    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = body.getWorldTransform().getBasis().getColumn(i);
        // Read anew for each axis, because the impulses about the axis before have already changed
        // both velocities.
        const float speed = axis.dot(body.getAngularVelocity() - connected.getAngularVelocity());
        const float inverseInertia =
            body.computeAngularImpulseDenominator(axis) + connected.computeAngularImpulseDenominator(axis);
        const JointDrive& drive = i == 0 ? driven->angularXDrive : driven->angularYZDrive;
        const btVector3 impulse = axis * SpringImpulse(drive, axis.dot(error), speed, inverseInertia);
        body.applyTorqueImpulse(impulse);
        connected.applyTorqueImpulse(-impulse);
    }
}

}  // namespace Engine
