#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine::Svg {

/// The value of an attribute of the root element.
std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name);
/// The numbers in such a value; none when it is missing.
std::vector<float> RootNumbers(std::string_view svg, std::string_view name);

/// Bottom row first.
std::vector<Color32> Rasterize(std::string_view svg, int width, int height);

}  // namespace Engine::Svg
