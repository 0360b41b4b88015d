/*
 * Poses a separate ragdoll like its animated figure, detaches it from its parent and switches it
 * on, with an optional push. Both overloads that take a force run the plain Activate first, so the
 * pose is set and the object is active before any force is applied.
 */
#include "scene/objects/RagdollComp.h"

#include "framework/objects/LayerAttribute.h"

namespace Brolt::BroltEcsSceneIntegration {

void RagdollComp::Fields(FieldVisitor& field) {
    field("ragdollSceneObject", ragdollSceneObject);
    field("ragdollBoneTransforms", ragdollBoneTransforms);
    field("ragdollBoneTransformRefs", ragdollBoneTransformRefs);
    field("ragdollRigidbodies", ragdollRigidbodies);
    field("ragdollRigidbodyRefs", ragdollRigidbodyRefs);
}

void RagdollComp::Activate() const {
    // Must come before SetActive, so that the double does not wake in an old pose.
    SyncTransforms();
    ragdollSceneObject->GetTransform().SetParent(nullptr);
    ragdollSceneObject->SetActive(true);
}

void RagdollComp::Activate(Vector3 force, ForceMode forceMode) const {
    Activate();
    // Each body gets the whole force; it is not divided among them.
    for (const Ref<Rigidbody>& body : ragdollRigidbodies) body->AddForce(force, forceMode);
}

void RagdollComp::Activate(Vector3 pos, Vector3 force, ForceMode forceMode) const {
    Activate();
    for (const Ref<Rigidbody>& body : ragdollRigidbodies) body->AddForceAtPosition(force, pos, forceMode);
}

void RagdollComp::SyncTransforms() const {
    for (std::size_t i = 0; i < ragdollBoneTransformRefs.size(); ++i) {
        // A reference list longer than the bone list throws std::out_of_range here.
        Transform& bone = *ragdollBoneTransforms.at(i);
        bone.SetLocalPosition(ragdollBoneTransformRefs[i]->LocalPosition());
        bone.SetLocalRotation(ragdollBoneTransformRefs[i]->LocalRotation());
    }
    // Bodies are set after the bones and in world space, since moving a bone above them later
    // could carry them along.
    for (std::size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        const Transform& model = *ragdollRigidbodyRefs.at(i);
        ragdollRigidbodies[i]->GetTransform().SetPositionAndRotation(model.Position(), model.Rotation());
    }
}

void RagdollSerialized::Fields(FieldVisitor& field) {
    SerializedValue::Fields(field);
    field("originalSceneObject", originalSceneObject);
    LayerAttribute::Field(field, "ragdollLayer", ragdollLayer);
    field("headRadiusScale", headRadiusScale);
}

}  // namespace Brolt::BroltEcsSceneIntegration
