#pragma once

#include <memory>
#include <optional>

#include "engine/physics/internal/BulletMath.h"

class btRigidBody;
class btTypedConstraint;

namespace Engine {

class Joint;

/// What the simulation knows of an enabled joint.
class JointLink {
public:
    explicit JointLink(const Joint& joint) : joint(&joint) {}

    const Joint& GetJoint() const { return *joint; }

    /// The first call takes the present poses for the rest pose.
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& body, btRigidBody& connected);
    /// Applies the joint's springs, if it has any, for one step.
    void Drive(btRigidBody& body, btRigidBody& connected) const;

private:
    const Joint* joint;
    std::optional<btTransform> restInConnected;
};

}  // namespace Engine
