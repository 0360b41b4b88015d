#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/characters/CharacterList.h"
#include "scene/binding/SerializedComponent.h"

namespace TheGame::Character::Components {

/// One character's cell on a page.
struct CharacterUIComp {
    std::shared_ptr<Texture> unlockedSprite;
    std::shared_ptr<Texture> lockedSprite;
    std::shared_ptr<Texture> selectedSprite;
    Ref<Image> backgroundImage;
    Ref<Image> characterImage;

    // Set by the panel that makes the cell.
    CharacterList::Character characterInfo;
    Entity panelEntity;
    /// Counted through all pages of the tier.
    int inPageIdx = 0;

    void Fields(FieldVisitor& field) {
        field("unlockedSprite", unlockedSprite);
        field("lockedSprite", lockedSprite);
        field("selectedSprite", selectedSprite);
        field.Required("backgroundImage", backgroundImage);
        field.Required("characterImage", characterImage);
    }
};

/// The badge on a cell that counts the adverts watched for its character.
struct CharacterRewardedUIComp {
    Ref<SceneObject> rewardedContainer;
    Ref<Text> remainingRewardedText;

    void Fields(FieldVisitor& field) {
        field.Required("rewardedContainer", rewardedContainer);
        field.Required("remainingRewardedText", remainingRewardedText);
    }
};

// A cell's tier.
struct GoodCharacterComp : IComponentIgnoreData {};
struct RareCharacterComp : IComponentIgnoreData {};
struct EpicCharacterComp : IComponentIgnoreData {};

class CharacterUISerialized final : public SerializedValue<CharacterUIComp> {};
class CharacterRewardedUISerialized final : public SerializedValue<CharacterRewardedUIComp> {};
class GoodCharacterSerialized final : public SerializedTag<GoodCharacterComp> {};
class RareCharacterSerialized final : public SerializedTag<RareCharacterComp> {};
class EpicCharacterSerialized final : public SerializedTag<EpicCharacterComp> {};

}  // namespace TheGame::Character::Components
