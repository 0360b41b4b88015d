/*
 * Names the references a ramp needs and draws a marker over its take-off point.
 */
#include "game/level/flight/FlyingPointComp.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"
#include "framework/debug/BrxDebug.h"

namespace TheGame::Scripts::Mono {

// FlySystem uses all three splines without a null check, so each one is required.
void MidSpline::Fields(FieldVisitor& field) {
    field.Required("startSpline", startSpline);
    field.Required("endSpline", endSpline);
    field.Required("midSpline", midSpline);
}

}  // namespace TheGame::Scripts::Mono

namespace BroltGame::SerializedComponents {

void FlyingPointSerialized::OnDrawGizmos() {
    constexpr float MarkHeight = 5;

    // The mark stands 5 units along the object's own up direction, so it leans when the object
    // does.
    const Vector3 mark = GetTransform().Position() + GetTransform().Up() * MarkHeight;
    BrxDebug::DrawTextOnGizmos("JUMP POINT", mark, Colors::Blue);
    BrxDebug::DrawLine(GetTransform().Position(), mark, Colors::Blue);
    Gizmos::DrawSphere(mark, 0.25f, Colors::Blue);
}

}  // namespace BroltGame::SerializedComponents
