/*
 * Names the banner's fields for the visitor and converts a viewport point into a position under
 * the banner's parent.
 */
#include "game/level/targetflag/FlagUIComp.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UI.h"

namespace BroltGame::Components {

void FlagUIComp::Fields(FieldVisitor& field) {
    field("horizontal", horizontal);
    field("image", image);
    field("flagNameText", flagNameText);
}

void PlaceBanner(Transform& banner, Vector2 viewportPoint) {
    // The position is local to the parent, so the banner must have one, and it must be a
    // RectTransform.
    const Ref<RectTransform> parent = banner.Parent()->AsRect();
    const Vector2 screenPoint(Camera::Main()->ViewportToScreenPoint({viewportPoint, 0}));
    banner.SetLocalPosition({Engine::UI::ScreenPointToLocalPoint(*parent, screenPoint), 0});
}

}  // namespace BroltGame::Components
