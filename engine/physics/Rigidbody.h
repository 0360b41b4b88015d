#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Lets the simulation move its object. To place the body, set its transform.
class Rigidbody final : public Behaviour {
public:
    /// A kinematic body is moved by its transform alone, but its colliders still make contacts.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    // The fractions of its speed that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;

    Vector3 velocity;
    Vector3 angularVelocity;  ///< Radians a second.

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Both act in the next fixed step; a kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

private:
    friend class Dynamics;

    struct Push {
        Vector3 impulse;
        std::optional<Vector3> position;
    };

    void AddPush(Vector3 force, std::optional<Vector3> position, ForceMode mode);

    std::vector<Push> pushes;
};

}  // namespace Engine
