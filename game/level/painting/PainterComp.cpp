/*
 * Binds a painter's authored values to their field names, and shows its stripe as two gizmo lines,
 * one at the paint point and one shifted by the particle offset.
 */
#include "game/level/painting/PainterComp.h"

#include "engine/render/Gizmos.h"

namespace BroltGame::Components {

// The two paintCheck positions are not bound here, so they stay 0 until code sets them.
void PainterComp::Fields(FieldVisitor& field) {
    field.Required("paintPointTransform", paintPointTransform);
    field("color", color);
    field("width", width);
    field("particleOffset", particleOffset);
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

void PainterSerialized::OnDrawGizmos() {
    const Vector3 point = t.paintPointTransform->Position();
    // Half the width goes to each side: a width of 3 reaches 1.5 units from the point.
    const Vector3 half = t.paintPointTransform->Right() * (t.width / 2);
    Gizmos::DrawLine(point - half, point + half, Colors::Green);
    Gizmos::DrawLine(point + t.particleOffset - half, point + t.particleOffset + half, Colors::Magenta);
}

}  // namespace BroltGame::SerializedComponents
