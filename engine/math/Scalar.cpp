/*
 * Steps, wraps, compares and rounds floats; the rounding functions all end in TruncateToInt and so
 * share its limits.
 */
#include "engine/math/Scalar.h"

#include <limits>

namespace Engine {

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down wraps negatives upwards: -1 with length 5 gives -1 + 5 = 4. The clamp catches
    // rounding errors at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

bool Approximately(float a, float b) {
    constexpr float Relative = 1e-6f;
    constexpr float Absolute = 8 * std::numeric_limits<float>::min();
    // The absolute floor takes over near zero, where the relative tolerance shrinks to nothing.
    return std::abs(b - a) < std::max(Relative * std::max(std::abs(a), std::abs(b)), Absolute);
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamps as double because a float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Engine
