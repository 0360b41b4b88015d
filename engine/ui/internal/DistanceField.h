#pragma once

#include <span>
#include <vector>

namespace Engine {

/// For each pixel of a shape's smooth `coverage` (0 to 1, row after row), its distance from the shape's edge in pixels:
/// positive inside, negative outside, and at most `reach` either way.
std::vector<float> SignedDistances(std::span<const float> coverage, int width, int reach);

}  // namespace Engine
