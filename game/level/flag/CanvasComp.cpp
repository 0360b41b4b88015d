/*
 * Reads the canvas's authored values, releases its render texture on reset, and draws its width as
 * a line in the editor.
 */
#include "game/level/flag/CanvasComp.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace BroltGame::Components {

void CanvasComp::Fields(FieldVisitor& field) {
    field("width", width);
    field("startColor", startColor);
    field("texture", texture);
}

void CanvasComp::CustomReset(CanvasComp& comp) {
    // The texture is missing until the paint system has woken, so a reset before that has nothing
    // to release.
    if (comp.renderTexture) comp.renderTexture->Release();
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

void CanvasSerialized::OnDrawGizmos() {
    const Vector3 half = GetTransform().Right() * (t.width / 2);
    Gizmos::DrawLine(GetTransform().Position() - half, GetTransform().Position() + half, Colors::Green);
}

}  // namespace BroltGame::SerializedComponents
