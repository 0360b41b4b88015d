#pragma once

#include "engine/math/Scalar.h"

namespace Engine {

/// Channels from 0 to 1, as they are stored and shown: there is no gamma conversion. All zero without an initialiser.
struct Color {
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Magenta{1, 0, 1};
inline constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f};
}  // namespace Colors

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Engine
