/*
 * Works out how many screen pixels a canvas unit takes, from the screen's size relative to a
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"

namespace Engine {

void CanvasScaler::Fields(FieldVisitor& field) {
    field("referenceResolution", referenceResolution);
    field("screenMatchMode", screenMatchMode);
    field("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::OnValidate() {
    // Written as a negation so that NaN is refused too.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) {
        throw std::invalid_argument("referenceResolution must be positive");
    }
}

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceResolution;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    // Blends the ratios by their powers, so that opposite ones cancel out: 2 and 0.5 at a match of
    // 0.5 give 1.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace Engine
