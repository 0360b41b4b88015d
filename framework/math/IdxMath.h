#pragma once

#include <stdexcept>

/// Indices into an array that is read as a ring.
namespace Brolt::BroltLib::Math::IdxMath {

/// The number of steps forward from one index to another.
constexpr int Distance(int from, int to, int arrayLength) { return to < from ? to - from + arrayLength : to - from; }

constexpr int RepeatIdx(int idx, int arrayLength) {
    if (arrayLength <= 0) throw std::invalid_argument("An empty array has no indices");
    const int remainder = idx % arrayLength;
    return remainder < 0 ? remainder + arrayLength : remainder;
}

}  // namespace Brolt::BroltLib::Math::IdxMath
