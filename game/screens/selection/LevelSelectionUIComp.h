/*
 * Ties a level button's picture and label to the scene that it opens.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::LevelSelection {

/// The button of one level.
struct LevelSelectionUIComp {
    Ref<Image> flagImage;
    Ref<Text> flagNameText;
    // Not among the fields read from content: SelectionSystem::Awake copies it from the level, and
    // a click loads it.
    std::string scene;

    void Fields(FieldVisitor& field) {
        field.Required("flagImage", flagImage);
        field.Required("flagNameText", flagNameText);
    }
};

class LevelSelectionUISerialized final : public SerializedValue<LevelSelectionUIComp> {};

}  // namespace BroltGame::LevelSelection
