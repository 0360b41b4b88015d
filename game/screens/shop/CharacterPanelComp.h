#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace TheGame::Character::Components {

/// The pages of one tier. The panels share one place, and only the one on show is active.
struct CharacterPanelComp {
    enum class PanelType { Rare = 1, Epic, Good };
    friend constexpr std::array<std::string_view, 4> EnumNames(PanelType) { return {"", "Rare", "Epic", "Good"}; }

    Ref<SceneObject> root;
    /// The tier's tab.
    Ref<Button> selectionButton;
    /// The first page, empty; the others are copies of it.
    Ref<RectTransform> characterContainer;
    PanelType panelType = PanelType::Good;
    Ref<SceneObject> characterUIEntityTemplate;
    Color pageDotSelectedColor;
    Color pageDotUnselectedColor;
    std::vector<Ref<Image>> pageDots;

    // For each page, filled as the shop opens.
    std::vector<Ref<RectTransform>> characterContainers;
    std::vector<Vector2> containerInitPositions;
    /// Not kept up: the system has the page of the panel on show.
    int pageIdx = 0;

    void Fields(FieldVisitor& field) {
        field.Required("root", root);
        field.Required("selectionButton", selectionButton);
        field.Required("characterContainer", characterContainer);
        field.Required("panelType", panelType);
        field.Required("characterUIEntityTemplate", characterUIEntityTemplate);
        field("pageDotSelectedColor", pageDotSelectedColor);
        field("pageDotUnselectedColor", pageDotUnselectedColor);
        field("pageDots", pageDots);
    }
};

/// Exactly one panel has it: the one on show.
struct SelectedPanelComp : IComponentIgnoreData {};

class CharacterPanelSerialized final : public SerializedValue<CharacterPanelComp> {};

}  // namespace TheGame::Character::Components
