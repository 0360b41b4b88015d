/*
 * Turns an authored cutter into the components that CutSystem reads, and draws its blade in the
 * editor.
 */
#include "game/level/cutting/CutterComp.h"

#include <stdexcept>

#include "engine/render/Gizmos.h"

namespace BroltGame::SerializedComponents {

void CutterSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("width", width);
    field("useTransform", useTransform);
    field("cutterTransform", cutterTransform);
}

void CutterSerialized::OnValidate() {
    if (useTransform && !cutterTransform) throw std::invalid_argument("useTransform needs a cutterTransform");
}

void CutterSerialized::AddComponent(Entity entity, World&) {
    // Only the width is set here; both spline positions stay 0 until CutSystem::Awake works them
    // out.
    entity.AddComponent<CutterComp>() = {width};
    // CutSystem looks for this component to decide which transform holds the blade.
    if (useTransform) entity.AddComponent<CutterTransformComp>() = {cutterTransform};
}

void CutterSerialized::OnDrawGizmos() {
    const Vector3 blade = (useTransform ? *cutterTransform : GetTransform()).Position();
    const Vector3 half = Axis::Right * (width / 2);
    Gizmos::DrawLine(blade - half, blade + half, Colors::Red);
}

}  // namespace BroltGame::SerializedComponents
