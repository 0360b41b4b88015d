/*
 * Maps three label fields to three component types, of which an entity gets one; if several are
 * set, `text` wins over `richText`.
 */
#include "game/screens/widgets/TextComp.h"

namespace BroltGame::UI {

void TextSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("text", text);
    field("richText", richText);
    field("richUIText", richUIText);
}

void TextSerialized::AddComponent(Entity entity, World&) {
    if (text) {
        entity.AddComponent<TextComp>().text = text;
    } else if (richText) {
        entity.AddComponent<RichTextComp>().text = richText;
    } else {
        // Also reached with no label set, which leaves the reference unset.
        entity.AddComponent<RichTextUIComp>().text = richUIText;
    }
}

}  // namespace BroltGame::UI
