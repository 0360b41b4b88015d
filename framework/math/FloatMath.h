#pragma once

namespace Brolt::BroltLib::Math::FloatMath {

/// Where `value` lies between `min` (0) and `max` (1); not clamped.
constexpr float Normalize(float value, float min, float max) { return (value - min) / (max - min); }

/// The inverse of Normalize.
constexpr float Remap(float normalizedValue, float newMin, float newMax) {
    return (newMax - newMin) * normalizedValue + newMin;
}

constexpr float Step(float value, float min) { return value < min ? 0 : 1; }

/// A linear ramp from 0 at `min` to 1 at `max`, not the cubic curve of that name.
constexpr float SmoothStep(float value, float min, float max) {
    if (value < min) return 0;
    return value >= max ? 1 : Normalize(value, min, max);
}

constexpr bool AreSignsSame(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0); }

}  // namespace Brolt::BroltLib::Math::FloatMath
