#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The transform of a UI object: a rectangle that is laid out inside its parent's, with y upwards.
class RectTransform final : public Transform {
public:
    struct Layout {
        /// Fractions of the parent's rectangle; where they differ, this one stretches with it.
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        /// The transform's origin, as a fraction of its own rectangle.
        Vector2 pivot{0.5f, 0.5f};
        /// From the anchors to the pivot.
        Vector2 anchoredPosition;
        /// Added to the span between the anchors.
        Vector2 sizeDelta{100, 100};

        bool operator==(const Layout&) const = default;
    };

    const Layout& GetLayout() const { return layout; }
    void SetLayout(const Layout& value);

    Vector2 AnchoredPosition() const { return layout.anchoredPosition; }
    Vector2 SizeDelta() const { return layout.sizeDelta; }
    void SetAnchoredPosition(Vector2 position);

    /// In the transform's own space.
    const Rect& GetRect() const { return rect; }

    void SetLocalPosition(Vector3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    void OnParentChanged() override;
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Layout layout;
    Rect rect{-layout.pivot * layout.sizeDelta, layout.sizeDelta};
};

}  // namespace Engine
