/*
 * Drives the joints of a ragdoll towards the local rotations of a reference skeleton. Awake fills
 * three lists that share one index: the joint, its bone and its starting rotation. Update reads
 * them in every frame, so they must stay equally long. Setup is a separate step that ties the hips
 * together and sets the solver options of the joints.
 */
#include "game/level/helpers/ActiveRagdollMono.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace BroltGame {
namespace {

/// A child comes before anything deeper.
Ref<Transform> FindBone(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        if (child->GetSceneObject().name == name) return child;
    }
    // Goes through one child's whole subtree before the next, so a deep match under an earlier
    // child beats a shallower one under a later child.
    for (const Transform* child : root.Children()) {
        if (const Ref<Transform> bone = FindBone(*child, name)) return bone;
    }
    return nullptr;
}

template <class T>
T& GetOrAddOnHips(const Transform& root) {
    // The search skips the root itself, so "Hips" must lie somewhere below it.
    SceneObject& hips = FindBone(root, "Hips")->GetSceneObject();
    const Ref<T> present = hips.GetComponent<T>();
    return present ? *present : hips.AddComponent<T>();
}

}  // namespace

void ActiveRagdollMono::Fields(FieldVisitor& field) {
    field.Required("referenceRoot", referenceRoot);
    field.Required("ragdollRoot", ragdollRoot);
    field("spring", spring);
    field("maximumForce", maximumForce);
    field("positionDamper", positionDamper);
    field("rigidbodyDrag", rigidbodyDrag);
}

void ActiveRagdollMono::Awake() {
    joints = ragdollRoot->GetSceneObject().GetComponentsInChildren<ConfigurableJoint>();
    for (const Ref<ConfigurableJoint>& joint : joints) {
        // A joint without a namesake gets a null here, which keeps the lists in step.
        reference.push_back(FindBone(*referenceRoot, joint->GetSceneObject().name));
        initRotations.push_back(joint->GetTransform().LocalRotation());
    }
    for (const Ref<Rigidbody>& body : GetSceneObject().GetComponentsInChildren<Rigidbody>()) body->drag = rigidbodyDrag;
}

void ActiveRagdollMono::Update() {
    // Built anew in each frame, so changed spring settings act at once.
    const JointDrive drive{.positionSpring = spring, .positionDamper = positionDamper, .maximumForce = maximumForce};
    for (std::size_t i = 0; i < joints.size(); ++i) {
        ConfigurableJoint& joint = *joints[i];
        joint.angularXDrive = drive;
        joint.angularYZDrive = drive;
        // The target is relative to the starting rotation: a bone that is turned just like the
        // joint was in Awake gives the identity.
        if (reference[i]) joint.targetRotation = Inverse(reference[i]->LocalRotation()) * initRotations[i];
    }
}

void ActiveRagdollMono::Setup() {
    Rigidbody& referenceHips = GetOrAddOnHips<Rigidbody>(*referenceRoot);
    // Kinematic, so that the ragdoll hanging from it cannot drag the skeleton's hips along.
    referenceHips.isKinematic = true;
    GetOrAddOnHips<FixedJoint>(*ragdollRoot).connectedBody = referenceHips;

    const SceneObject& object = GetSceneObject();
    for (const Ref<Joint>& joint : object.GetComponentsInChildren<Joint>()) joint->enablePreprocessing = false;
    for (const Ref<ConfigurableJoint>& joint : object.GetComponentsInChildren<ConfigurableJoint>()) {
        joint->projectionMode = JointProjectionMode::PositionAndRotation;
    }
    for (const Ref<CharacterJoint>& joint : object.GetComponentsInChildren<CharacterJoint>()) {
        joint->enableProjection = true;
    }
}

}  // namespace BroltGame
