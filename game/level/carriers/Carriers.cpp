/*
 * Swaps carriers for new characters and starts their jump and landing animations, choosing the
 * variant by the side on which each one stands. Carriers played here need an AnimatorComp.
 */
#include "game/level/carriers/Carriers.h"

#include "engine/animation/Animator.h"
#include "game/shell/constants/AnimationConstants.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/objects/AnimatorComp.h"

namespace BroltGame::Carriers {
namespace {

void PlayBySide(std::span<const Entity> carriers, int leftHandState, int rightHandState) {
    for (Entity carrier : carriers) {
        // The side is measured from the parent, so it holds whichever way the group is facing.
        const bool leftHand = EntityExtensions::GetTransform(carrier).LocalPosition().x > 0;
        carrier.GetComponent<AnimatorComp>().animator->Play(leftHand ? leftHandState : rightHandState);
    }
}

}  // namespace

Entity Replace(World& world, Entity old, const SceneObject& characterTemplate) {
    const Transform& place = EntityExtensions::GetTransform(old);
    const Entity character = SceneObjectEntity::CreateEntity(world, characterTemplate);

    Transform& transform = EntityExtensions::GetTransform(character);
    // With false the local values are kept as they are, so the template's scale survives; place
    // and rotation are then copied from the old one.
    transform.SetParent(place.Parent(), false);
    transform.SetLocalPosition(place.LocalPosition());
    transform.SetLocalRotation(place.LocalRotation());
    // Comes last because `place` refers to the old entity's transform. Callers must drop `old` and
    // keep the returned entity.
    old.Destroy();
    return character;
}

void PlayJump(std::span<const Entity> carriers) {
    PlayBySide(carriers, AnimationConstants::Jump_LState, AnimationConstants::Jump_RState);
}

void PlayLanding(std::span<const Entity> carriers) {
    PlayBySide(carriers, AnimationConstants::FallToRun_LState, AnimationConstants::FallToRun_RState);
}

}  // namespace BroltGame::Carriers
