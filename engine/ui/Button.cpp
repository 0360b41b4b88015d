/*
 * Hands the pressed scale to a field visitor by name.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldVisitor.h"

namespace Engine {

void Button::Fields(FieldVisitor& field) { field("pressedScale", pressedScale); }

}  // namespace Engine
