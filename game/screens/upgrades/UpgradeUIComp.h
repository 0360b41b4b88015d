/*
 * Describes an upgrade button as data: which upgrade it sells and which widgets show its state.
 * The references are read in through Fields, while `rewarded` is left out there because
 * UpgradeSystem sets it anew at each refresh.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UpgradeSystem {

/// The button that raises one upgrade.
struct UpgradeUIComp {
    // The values index both the names below and the table of save keys, so a new entry must take
    // the same place in all three.
    enum class Type { Speed, FlagLenght, Earnings };
    friend constexpr std::array<std::string_view, 3> EnumNames(Type) { return {"Speed", "FlagLenght", "Earnings"}; }

    Type type = Type::Speed;
    Ref<Text> priceText;
    Ref<Text> levelText;
    Ref<Image> backgroundImage;
    // The background gets one of these two, depending on whether the button can be used.
    std::shared_ptr<Texture> backgroundActiveImage;
    std::shared_ptr<Texture> backgroundInactiveImage;
    // At most one of the two containers is active; a maxed upgrade hides both.
    Ref<SceneObject> unlockWithMoneyContainer;
    Ref<SceneObject> unlockWithRewardedContainer;
    Ref<SceneObject> lockedShadow;
    /// This is the one button that is offered for an advert.
    bool rewarded = false;

    // The references marked as required are used without a null check when the button is drawn.
    void Fields(FieldVisitor& field) {
        field.Required("type", type);
        field.Required("priceText", priceText);
        field.Required("levelText", levelText);
        field.Required("backgroundImage", backgroundImage);
        field("backgroundActiveImage", backgroundActiveImage);
        field("backgroundInactiveImage", backgroundInactiveImage);
        field.Required("unlockWithMoneyContainer", unlockWithMoneyContainer);
        field.Required("unlockWithRewardedContainer", unlockWithRewardedContainer);
        field.Required("lockedShadow", lockedShadow);
    }
};
class UpgradeUISerialized final : public SerializedValue<UpgradeUIComp> {};

/// Its object is destroyed as the level starts.
struct TutorialComp : IComponentIgnoreData {};
class TutorialSerialized final : public SerializedTag<TutorialComp> {};

}  // namespace BroltGame::UpgradeSystem
