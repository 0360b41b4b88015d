#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class ScreenMatchMode {
    Expand,  ///< The canvas is never smaller than the reference, whatever the screen's shape.
    MatchWidthOrHeight,
};

constexpr std::array<std::string_view, 2> EnumNames(ScreenMatchMode) { return {"expand", "matchWidthOrHeight"}; }

/// Scales the canvas of its object with the screen. Without one, a unit of the canvas is a pixel.
class CanvasScaler final : public Behaviour {
public:
    void Fields(FieldVisitor& field) override;
    void OnValidate() override;

    float ScaleFactor(Vector2 screenSize) const;

    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// 0 keeps the reference's width, 1 its height.
    float matchWidthOrHeight = 0;
};

}  // namespace Engine
