#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Missing = -1;
inline constexpr LayerMask Everything = ~LayerMask{0};

/// Gives a name the next free layer, unless it has one. "Default", "TransparentFX", "Ignore Raycast", "Overlay",
/// "Water" and "UI" are there from the start.
void Add(std::string_view name);

int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
std::string LayerToName(int layer);

/// Throws std::invalid_argument for a name that no layer has.
LayerMask Mask(const std::vector<std::string>& names);

constexpr bool Contains(LayerMask mask, int layer) { return layer >= 0 && layer < Count && (mask >> layer & 1) != 0; }

}  // namespace Layers
}  // namespace Engine
