/*
 * Replaces the alpha in a copy of a color, keeping its other channels.
 */
#pragma once

#include "engine/math/Color.h"
#include "framework/Namespaces.h"

namespace BroltLib::ColorExtensions {

constexpr Color BrxChangeAlpha(Color color, float newAlpha) { return {color.r, color.g, color.b, newAlpha}; }

}  // namespace BroltLib::ColorExtensions
