#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

/// What an object inherits from those above it on a canvas.
struct Placement {
    /// Into the space of the outermost canvas, in which `clip` lies too.
    Matrix4x4 toCanvas{1};
    std::optional<Rect> clip;
    Color tint = Colors::White;
    int sortingOrder = 0;
};

}  // namespace Engine
