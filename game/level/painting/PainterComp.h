#pragma once

#include "engine/scene/Transform.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// A station that paints a stripe along the flag that passes under it.
struct PainterComp {
    /// Where the paint meets the flag.
    Ref<Transform> paintPointTransform;
    Color color;
    float width = 1;
    Vector3 particleOffset;
    /// The stretch of the track on which the player can set it off.
    double paintCheckStartPos = 0;
    double paintCheckEndPos = 0;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class PainterSerialized final : public SerializedValue<PainterComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents
