/*
 * Derives a rectangle and a local position from the parent's rectangle and the layout, and passes
 * a changed rectangle on to the children.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

void RectTransform::SetLayout(const Layout& value) {
    layout = value;
    OnParentChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    layout.anchoredPosition = position;
    OnParentChanged();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Stored relative to the anchor, so that the next layout arrives at the same place.
    layout.anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::OnParentChanged() {
    Transform::SetLocalPosition({AnchorPoint() + layout.anchoredPosition, LocalPosition().z});

    // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give 780; a pivot of 0.5 then
    // starts the rectangle at -390.
    const Vector2 size = ParentRect().size * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
    const Rect laidOut{-layout.pivot * size, size};
    if (laidOut == rect) return;
    rect = laidOut;
    NotifyChildren();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* above = Parent() ? Parent()->AsRect() : nullptr;
    return above ? above->rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect around = ParentRect();
    return around.position + around.size * (layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot);
}

}  // namespace Engine
