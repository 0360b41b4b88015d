/*
 * Hands the colour and the raycast flag to a field visitor.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"

namespace Engine {

void Graphic::Fields(FieldVisitor& field) {
    field("color", color);
    field("raycastTarget", raycastTarget);
}

}  // namespace Engine
