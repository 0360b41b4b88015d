/*
 * Blends values by time and reshapes time itself, keeping no state. Interpolate eases the time and
 * blends two ends, Sample blends the two nearest entries of a row, and the wave functions bend or
 * repeat the time.
 */
#include "scene/tween/Interpolations.h"

#include <stdexcept>

namespace Brolt::Tween::Interpolations {
namespace {

float Ease(float nTime, EasingFunction f) {
    if (!f) throw std::invalid_argument("An interpolation needs an easing function");
    return f(nTime);
}

template <class T>
T BlendNeighbours(std::span<const T> values, float nTime, T (*blend)(T, T, float)) {
    const int last = static_cast<int>(values.size()) - 1;
    // Spreads the time over the gaps between values: with 5 values, 0.3 gives x = 1.2, which mixes
    // values 1 and 2 with weight 0.2.
    const float x = static_cast<float>(last) * nTime;
    const int before = FloorToInt(x);
    // For a whole x both neighbours are the same entry, so time 1 reads the last value and nothing
    // beyond it.
    const int after = CeilToInt(x);
    // An empty span ends up here too, as last is then -1.
    if (before < 0 || after > last) throw std::out_of_range("There is no sample at that time");
    return blend(values[before], values[after], x - static_cast<float>(before));
}

}  // namespace

float Interpolate(float start, float end, float nTime, EasingFunction f) {
    return LerpUnclamped(start, end, Ease(nTime, f));
}

Vector2 Interpolate(Vector2 start, Vector2 end, float nTime, EasingFunction f) {
    return LerpUnclamped(start, end, Ease(nTime, f));
}

Vector3 Interpolate(Vector3 start, Vector3 end, float nTime, EasingFunction f) {
    return LerpUnclamped(start, end, Ease(nTime, f));
}

Quaternion Interpolate(Quaternion start, Quaternion end, float nTime, EasingFunction f) {
    return SlerpUnclamped(start, end, Ease(nTime, f));
}

Vector3 Sample(std::span<const Vector3> values, float nTime) { return BlendNeighbours(values, nTime, Lerp); }

Vector3 Sample(std::span<const Vector2> values, float nTime) { return {BlendNeighbours(values, nTime, Lerp), 0}; }

Quaternion Sample(std::span<const Quaternion> values, float nTime) { return BlendNeighbours(values, nTime, Slerp); }

// Needs a length of at least 2, as it divides by the number of gaps: entry 1 of 5 lies at 0.25.
float NormalizedIdx(int i, int length) { return static_cast<float>(i) / (static_cast<float>(length) - 1); }

float PingPong(float normalizedTime) { return (normalizedTime < 0.5f ? normalizedTime : 1 - normalizedTime) * 2; }

float Swing(float normalizedTime, int nSwingNumber) {
    const float phase = Repeat(normalizedTime, nSwingNumber);
    // The three pieces join at phases 0.25 and 0.75, and phase 0.5 passes through the middle, 0.5.
    if (phase <= 0.25f) return 0.5f - 2 * phase;
    if (phase >= 0.75f) return 1 - 2 * (phase - 0.75f);
    return 2 * (phase - 0.25f);
}

float Repeat(float normalizedTime, int nRepeat) {
    const float cycles = static_cast<float>(nRepeat) * normalizedTime;
    // Only the fraction counts, so with 3 repeats time 0.5 gives 0.5, while time 1 gives 0 again.
    return Clamp01(cycles - std::floor(cycles));
}

float PingPongRepeat(float normalizedTime, int nRepeat) { return PingPong(Repeat(normalizedTime, nRepeat)); }

}  // namespace Brolt::Tween::Interpolations
