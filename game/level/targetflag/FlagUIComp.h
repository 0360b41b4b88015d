#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// The banner that keeps the target flag on the screen.
struct FlagUIComp {
    /// A level keeps only the banner of its own orientation.
    bool horizontal = false;
    Ref<Image> image;
    Ref<Text> flagNameText;

    void Fields(FieldVisitor& field);
};

/// Puts a banner over a point of the main camera's viewport.
void PlaceBanner(Transform& banner, Vector2 viewportPoint);

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class FlagUISerialized final : public SerializedValue<FlagUIComp> {};

}  // namespace BroltGame::SerializedComponents
