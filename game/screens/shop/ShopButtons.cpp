/*
 * Copies the numbers set on two shop buttons to components on their entities, and prints the same
 * numbers on the buttons' labels.
 */
#include "game/screens/shop/ShopButtons.h"

#include <string>

namespace TheGame::Character::Components {

void UnlockRandomSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field.Required("costText", costText);
    field.Required("cost", cost);
}

void UnlockRandomSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<UnlockRandomComp>().cost = cost;
    // Written this once, so a later change to the component's cost would not show on the button.
    costText->text = std::to_string(cost);
}

}  // namespace TheGame::Character::Components

namespace TheGame::Scripts::Character {

void CharacterMenuRewardedDiamondSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("nReward", nReward);
    field.Required("nRewardText", nRewardText);
}

void CharacterMenuRewardedDiamondSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<CharacterMenuRewardedDiamondComp>().nReward = nReward;
    nRewardText->text = std::to_string(nReward);
}

}  // namespace TheGame::Scripts::Character
