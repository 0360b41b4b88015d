/*
 * Keeps an enabled body entered in the PhysicsWorld and gathers the forces on it. Every force mode
 * is converted to an impulse and queued in `pushes`, which Dynamics empties when it loads the body
 * for a step.
 */
#include "engine/physics/Rigidbody.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

void Rigidbody::Fields(FieldVisitor& field) {
    field("isKinematic", isKinematic);
    field("useGravity", useGravity);
    field("mass", mass);
    field("drag", drag);
    field("angularDrag", angularDrag);
}

void Rigidbody::OnValidate() {
    // Written this way round, the test refuses NaN as well.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be above 0");
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Add(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { AddPush(force, std::nullopt, mode); }
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) { AddPush(force, position, mode); }

void Rigidbody::AddPush(Vector3 force, std::optional<Vector3> position, ForceMode mode) {
    // Pushes are dropped, not saved up for when the body stops being kinematic.
    if (isKinematic) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::FixedDeltaTime;
    // Acceleration takes both factors: 10 on a mass of 2 with a step of 0.02 s is an impulse of
    // 0.4. Impulse takes neither.
    if (mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration) force *= mass;
    pushes.push_back({force, position});
}

}  // namespace Engine
