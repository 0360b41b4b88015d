/*
 * Passes string, style and rectangle to a text layout that painting and measuring share. Both set
 * it first, so a measurement reflects the current fields even when nothing has been painted since
 * they changed.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldVisitor.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/internal/TextLayout.h"

namespace Engine {

Text::Text() : layout(std::make_unique<TextLayout>()) { raycastTarget = false; }
Text::~Text() = default;

void Text::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("text", text);
    style.Fields(field);
}

void Text::Paint(const Rect& area, CanvasMesh& mesh) {
    layout->Set(text, style, area);
    layout->Paint(color, mesh);
}

Vector2 Text::LaidOutSize() const {
    layout->Set(text, style, GetRectTransform().GetRect());
    return layout->Size();
}

}  // namespace Engine
