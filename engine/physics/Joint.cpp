/*
 * Lists the fields of the joints for a FieldVisitor and keeps each enabled joint entered in the
 * shared PhysicsWorld. A derived joint visits the fields of Joint before its own, while
 * JointLimits and JointDrive are plain structs with a Fields of their own, visited as nested
 * values.
 */
#include "engine/physics/Joint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

void JointLimits::Fields(FieldVisitor& field) {
    field("lowTwist", lowTwist);
    field("highTwist", highTwist);
    field("swingY", swingY);
    field("swingZ", swingZ);
}

void Joint::Fields(FieldVisitor& field) {
    field("connectedBody", connectedBody);
    field("anchor", anchor);
    field("enablePreprocessing", enablePreprocessing);
}

void Joint::OnEnable() { PhysicsWorld::Instance().Add(*this); }
// Mirrors OnEnable, so that the world does not go on holding a joint that is switched off.
void Joint::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void CharacterJoint::Fields(FieldVisitor& field) {
    Joint::Fields(field);
    field("limits", limits);
    field("enableProjection", enableProjection);
}

void JointDrive::Fields(FieldVisitor& field) {
    field("positionSpring", positionSpring);
    field("positionDamper", positionDamper);
    field("maximumForce", maximumForce);
}

void ConfigurableJoint::Fields(FieldVisitor& field) {
    Joint::Fields(field);
    field("angularXDrive", angularXDrive);
    field("angularYZDrive", angularYZDrive);
    field("targetRotation", targetRotation);
    field("projectionMode", projectionMode);
}

}  // namespace Engine
