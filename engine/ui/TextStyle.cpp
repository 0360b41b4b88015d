/*
 * Visits the style's fields for the text components, which call this from their own Fields; the
 * names therefore share one level with theirs.
 */
#include "engine/ui/TextStyle.h"

#include "engine/core/FieldVisitor.h"

namespace Engine {

void TextStyle::Fields(FieldVisitor& field) {
    field("font", font);
    field("fontSize", fontSize);
    field("alignment", alignment);
    field("wrap", wrap);
    field("shrinkToFit", shrinkToFit);
    field("outlineWidth", outlineWidth);
    field("outlineColor", outlineColor);
    field("outlineDrop", outlineDrop);
}

}  // namespace Engine
