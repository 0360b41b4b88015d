/*
 * Derives every number from Next, which steps a 64-bit state and scrambles it, so the seed and the
 * number of earlier draws fix each result. Adding or removing a draw shifts all later ones.
 */
#include "engine/math/Random.h"

namespace Engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::SetSeed(int seed) { state = static_cast<std::uint32_t>(seed); }

float Random::Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, and dividing by the largest such value lets the result reach
    // 1.
    return static_cast<float>(Next() >> (32 - MantissaBits)) / ((1 << MantissaBits) - 1);
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Random::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw to the span and keeps the upper half: a draw of 2^31 with span 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
    // centre.
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even z gives an even spread.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(std::max(1 - z * z, 0.0f));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// SplitMix64: any seed is a good one.
std::uint32_t Random::Next() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

}  // namespace Engine
