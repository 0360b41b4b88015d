/*
 * Reads a country's settings from the map scene, and draws a red dot with the object's name as a
 * gizmo to make the country easy to find.
 */
#include "game/screens/map/CountryComp.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/debug/BrxDebug.h"

namespace BroltGame::Map {

void CountryComp::Fields(FieldVisitor& field) {
    field.Required("name", name);
    field.Required("meshRenderer", meshRenderer);
    field.Required("parkPosition", parkPosition);
    field("flagTexture", flagTexture);
}

void CountrySerialized::OnDrawGizmos() {
    constexpr float MarkRadius = 0.1f;
    constexpr Vector3 LabelOffset{0.25f, 0, 0};
    constexpr int FontSize = 8;

    const Transform& own = GetTransform();
    // The first child marks the spot when there is one; a country without children is marked at
    // its own position.
    const Vector3 mark = (own.ChildCount() > 0 ? own.GetChild(0) : own).Position();
    Gizmos::DrawSphere(mark, MarkRadius, Colors::Red);
    BrxDebug::DrawTextOnGizmos(GetSceneObject().name, mark + LabelOffset, Colors::Red, FontSize);
}

}  // namespace BroltGame::Map
