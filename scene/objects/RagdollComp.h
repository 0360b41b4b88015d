#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// An inactive, jointed double of an animated figure. Each `...Refs` list names the figure's parts, in step with the
/// list of the double's parts that take their pose.
struct RagdollComp {
    Ref<SceneObject> ragdollSceneObject;
    std::vector<Ref<Transform>> ragdollBoneTransforms;
    std::vector<Ref<Transform>> ragdollBoneTransformRefs;
    std::vector<Ref<Rigidbody>> ragdollRigidbodies;
    std::vector<Ref<Transform>> ragdollRigidbodyRefs;

    void Fields(FieldVisitor& field);

    /// Lets the double loose, as a root of the scene, in the figure's pose.
    void Activate() const;
    /// Then pushes each of its bodies.
    void Activate(Vector3 force, ForceMode forceMode = ForceMode::VelocityChange) const;
    void Activate(Vector3 pos, Vector3 force, ForceMode forceMode = ForceMode::VelocityChange) const;

private:
    void SyncTransforms() const;
};

}  // namespace Components

namespace SerializedComponents {

class RagdollSerialized final : public SerializedValue<RagdollComp> {
public:
    // How the double was made from the figure; nothing reads these at run time.
    Ref<SceneObject> originalSceneObject;
    int ragdollLayer = Layers::Missing;
    float headRadiusScale = 1;

    void Fields(FieldVisitor& field) override;
};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
