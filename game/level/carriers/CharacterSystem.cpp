/*
 * Replaces the player's carriers with the currently chosen character, then puts every character
 * into its carrying pose, all within Awake.
 */
#include "game/level/carriers/CharacterSystem.h"

#include "engine/animation/Animator.h"
#include "game/level/carriers/Carriers.h"
#include "game/shell/characters/CharacterManager.h"
#include "game/shell/constants/AnimationConstants.h"
#include "scene/binding/EntityExtensions.h"

namespace BroltGame::Systems {

void CharacterSystem::Awake() {
    for (int i : *playerFilter) {
        const Ref<SceneObject> chosen = CharacterManager::Instance()->GetCurrentCharacterEntity();
        // Taken by reference, so the player's list ends up holding the new entity instead of the
        // destroyed one.
        for (Entity& carrier : playerFilter->Get1(i).characterEntities) {
            carrier = Carriers::Replace(*world, carrier, *chosen);
        }
    }
    // Runs after the replacement, so the pose goes to the new carriers.
    for (int i : *characterFilter) StartCarrying(characterFilter->GetEntity(i));
}

void CharacterSystem::StartCarrying(Entity character) {
    const bool leftHand = EntityExtensions::GetTransform(character).LocalPosition().x >= 0;
    character.GetComponent<AnimatorComp>().animator->Play(leftHand ? AnimationConstants::Carry_Female_LState
                                                                   : AnimationConstants::Carry_Female_RState);

    const CharacterComp& comp = character.GetComponent<CharacterComp>();
    // Hides only what the carrying hand held; the other hand's objects stay as they are. A local x
    // of 0 counts as left.
    for (const Ref<SceneObject>& held : leftHand ? comp.leftObjects : comp.rightObjects) held->SetActive(false);
}

}  // namespace BroltGame::Systems
