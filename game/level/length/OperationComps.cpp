/*
 * Turns an authored operation into a component on its entity and writes the matching label. The
 * chosen type decides which of three components is added, so other code can tell the operations
 * apart by component alone.
 */
#include "game/level/length/OperationComps.h"

#include <fmt/core.h>

namespace BroltGame::SerializedComponents {

void OperationSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("operationType", operationType);
    field.Required("operationText", operationText);
    field("number", number);
}

void OperationSerialized::AddComponent(Entity entity, World&) {
    switch (operationType) {
        case OperationType::Add:
            // Zero and negative numbers are raised to 1.
            entity.AddComponent<AdditionComp>() = {std::max(number, 1)};
            operationText->text = fmt::format("+{0}", number);
            break;
        case OperationType::Subtract:
            entity.AddComponent<SubtractionComp>() = {std::max(number, 1)};
            operationText->text = fmt::format("-{0}", number);
            break;
        case OperationType::Multiply:
            // The minimum is 2 here, since a factor of 1 would change nothing.
            entity.AddComponent<MultiplicationComp>() = {std::max(number, 2)};
            operationText->text = fmt::format("x{0}", number);
            break;
    }
}

}  // namespace BroltGame::SerializedComponents
