#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/Texture.h"

namespace Testing {

/// The pixel at a point from (0, 0) at the bottom left to (1, 1).
inline Engine::Color PixelAt(const Engine::Texture& picture, Engine::Vector2 point) {
    const Engine::Vector2 pixel = point * picture.Size();
    return picture.GetPixel(Engine::FloorToInt(pixel.x), Engine::FloorToInt(pixel.y));
}

MATCHER_P(LooksLike, expected, "") {
    constexpr float Tolerance = 0.02f;
    *result_listener << "it is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           Tolerance;
}

}  // namespace Testing
