#pragma once

#include <array>

#include "engine/ui/WorldText.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Systems {

// The gates that change the flag's length. `lockX` is the gate's lane.

struct MultiplicationComp {
    int multiplier = 0;
    float lockX = 0;
};

struct AdditionComp {
    int nFlags = 0;
    float lockX = 0;
};

struct SubtractionComp {
    int nFlags = 0;
    float lockX = 0;
};

/// On the flag while it shudders after a gate.
struct OperationEffectComp {
    Timer timer;
};

}  // namespace BroltGame::Systems

namespace BroltGame::SerializedComponents {

class OperationSerialized final : public SerializedComponent {
public:
    enum class OperationType { Add, Subtract, Multiply };

    OperationType operationType = OperationType::Add;
    Ref<WorldText> operationText;
    /// Shown as it is; a gate adds or takes at least one unit, and at least doubles.
    int number = 1;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

constexpr std::array<std::string_view, 3> EnumNames(OperationSerialized::OperationType) {
    return {"Add", "Subtract", "Multiply"};
}

}  // namespace BroltGame::SerializedComponents
