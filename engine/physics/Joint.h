#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Rigidbody;

/// How far a joint may turn from its rest pose, in degrees.
struct JointLimits {
    float lowTwist = 0;  ///< About its x axis.
    float highTwist = 0;
    float swingY = 0;  ///< To either side; below 90.
    float swingZ = 0;

    void Fields(FieldVisitor& field);
};

/// Pins the rigid body of its object to another. The pose in which the simulation first meets it is its rest pose.
class Joint : public Behaviour {
public:
    /// None pins it to the world.
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    /// With it, a joint gives way a little under loads that cannot be met, and so stays calm.
    bool enablePreprocessing = true;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// None lets it turn freely.
    virtual std::optional<JointLimits> Limits() const = 0;
    /// Whether a joint that has been pulled apart snaps back instead of easing back.
    virtual bool Projects() const { return false; }
};

class FixedJoint final : public Joint {
public:
    std::optional<JointLimits> Limits() const override { return JointLimits{}; }
};

/// A limb's ball joint.
class CharacterJoint final : public Joint {
public:
    JointLimits limits{-20, 70, 40, 40};
    bool enableProjection = false;

    void Fields(FieldVisitor& field) override;
    std::optional<JointLimits> Limits() const override { return limits; }
    bool Projects() const override { return enableProjection; }
};

/// A spring that turns a joint towards its target.
struct JointDrive {
    float positionSpring = 0;  ///< Torque for each radian.
    float positionDamper = 0;
    float maximumForce = 1e30f;

    void Fields(FieldVisitor& field);
};

enum class JointProjectionMode { None, PositionAndRotation };

constexpr std::array<std::string_view, 2> EnumNames(JointProjectionMode) { return {"None", "PositionAndRotation"}; }

/// A free ball joint with spring drives.
class ConfigurableJoint final : public Joint {
public:
    JointDrive angularXDrive;
    JointDrive angularYZDrive;
    /// Seen from the body: the drives aim at the rest rotation times the inverse of this.
    Quaternion targetRotation;
    JointProjectionMode projectionMode = JointProjectionMode::None;

    void Fields(FieldVisitor& field) override;
    std::optional<JointLimits> Limits() const override { return std::nullopt; }
    bool Projects() const override { return projectionMode != JointProjectionMode::None; }
};

}  // namespace Engine
