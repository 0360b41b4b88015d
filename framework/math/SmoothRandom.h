#pragma once

#include <functional>
#include <vector>

namespace Brolt::BroltLib::Math {

/// A curve over t from 0 to 1 through evenly spaced random values.
class SmoothRandom {
public:
    /// Draws once for each value from the shared generator. Needs at least one value.
    SmoothRandom(int nValues, float min, float max);

    /// Makes the curve begin and end at `value`.
    void SetEnds(float value) { values.front() = values.back() = value; }

    /// Past 1 the last value holds; a negative `t` throws std::out_of_range.
    float Sample(float t) const;

    /// `ease` shapes the way from each value to the next.
    float Sample(float t, const std::function<float(float)>& ease) const;

private:
    std::vector<float> values;
    float stepLength = 1;
};

}  // namespace Brolt::BroltLib::Math
