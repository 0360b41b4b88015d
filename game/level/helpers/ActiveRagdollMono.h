#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// Makes a ragdoll follow an animated skeleton by the springs of its joints. Bones are paired by name.
class ActiveRagdollMono final : public Behaviour {
public:
    Ref<Transform> referenceRoot;
    Ref<Transform> ragdollRoot;
    float spring = 100;
    float maximumForce = 0.5f;
    float positionDamper = 0.5f;
    float rigidbodyDrag = 0.5f;

    void Fields(FieldVisitor& field) override;
    void Awake() override;
    void Update() override;

    /// For authoring: pins the ragdoll's "Hips" to the skeleton's, and keeps its joints from stretching.
    void Setup();

private:
    // One entry for each joint. One without a reference holds its rest pose.
    std::vector<Ref<Transform>> reference;
    std::vector<Ref<ConfigurableJoint>> joints;
    std::vector<Quaternion> initRotations;
};

}  // namespace BroltGame
