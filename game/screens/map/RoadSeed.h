#pragma once

#include <string_view>

namespace BroltGame::Map {

/// A hash of the name's UTF-16 code units that is the same everywhere, so a country always gets the same road.
int RoadSeed(std::string_view countryName);

}  // namespace BroltGame::Map
