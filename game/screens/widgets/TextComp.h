#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UI {

struct TextComp {
    Ref<Text> text;
};

struct RichTextComp {
    Ref<WorldText> text;
};

struct RichTextUIComp {
    Ref<Text> text;
};

/// Adds the component of the first of its labels that is set, and `RichTextUIComp` when none is.
class TextSerialized final : public SerializedComponent {
public:
    Ref<Text> text;
    Ref<WorldText> richText;
    Ref<Text> richUIText;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::UI
