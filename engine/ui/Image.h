#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

enum class FillMethod {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Round from the top.
};

constexpr std::array<std::string_view, 3> EnumNames(FillMethod) { return {"horizontal", "vertical", "radial"}; }

/// A sprite, tinted by `color`; a plain rectangle without one. A sprite that has a border is sliced: its corners keep
/// their shape at any size.
class Image final : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Paint(const Rect& area, CanvasMesh& mesh) override;

    std::shared_ptr<Texture> sprite;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Canvas units for each pixel of a sliced sprite's border.
    float borderScale = 1;

    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;

private:
    void PaintSlices(const Rect& box, Vector2 shownShare, CanvasMesh& mesh) const;
    void PaintSector(const Rect& box, float share, CanvasMesh& mesh) const;
};

}  // namespace Engine
