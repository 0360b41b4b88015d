/*
 * Holds evenly spaced random values and blends between the two neighbours of t.
 */
#include "framework/math/SmoothRandom.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "framework/Namespaces.h"

namespace Brolt::BroltLib::Math {

SmoothRandom::SmoothRandom(int nValues, float min, float max) {
    if (nValues < 1) throw std::invalid_argument("A random curve needs at least one value");
    for (int i = 0; i < nValues; ++i) values.push_back(Random::Shared().Range(min, max));
    // Five values make four steps of 0.25. A single value keeps the step of 1, as the division
    // would be by zero.
    if (nValues > 1) stepLength = 1.0f / (nValues - 1);
}

float SmoothRandom::Sample(float t) const { return Sample(t, std::identity{}); }

float SmoothRandom::Sample(float t, const std::function<float(float)>& ease) const {
    if (t < 0) throw std::out_of_range("A random curve begins at 0");
    const int i = FloorToInt(t / stepLength);
    // From the last value on there is no next one to blend with.
    if (i >= std::ssize(values) - 1) return values.back();
    // Rounding can push the fraction slightly outside 0 to 1.
    const float fraction = Clamp01((t - stepLength * i) / stepLength);
    return Lerp(values[i], values[i + 1], ease(fraction));
}

}  // namespace Brolt::BroltLib::Math
