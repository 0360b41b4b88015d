/*
 * Declares the shop's close, unlock and diamond buttons as components that ShopCharacterSystem
 * filters for clicks, with the serialized classes that put them on entities.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace TheGame::Character::Components {

struct CloseButtonComp : IComponentIgnoreData {};

class CloseButtonSerialized final : public SerializedTag<CloseButtonComp> {};

/// Buys one of the locked Good characters.
struct UnlockRandomComp {
    // In diamonds. A player who has exactly this many can pay.
    int cost = 0;
};

class UnlockRandomSerialized final : public SerializedComponent {
public:
    Ref<Text> costText;
    int cost = 0;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace TheGame::Character::Components

namespace TheGame::Scripts::Character {

/// Gives diamonds for an advert.
struct CharacterMenuRewardedDiamondComp {
    int nReward = 0;
};

class CharacterMenuRewardedDiamondSerialized final : public SerializedComponent {
public:
    // The field is read without Required, so this default covers content that leaves it out.
    int nReward = 300;
    Ref<Text> nRewardText;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace TheGame::Scripts::Character
