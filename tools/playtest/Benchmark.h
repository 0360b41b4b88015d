#pragma once

#include <functional>
#include <string>

#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Boots into a level, looks through the shop, and wins so many levels in a row. Each visit to a scene is reported as
/// it is left: a level from its start screen to its end screen, with the offer.
void VisitScenes(Playthrough& game, int firstLevel, int levels, const std::function<void(const std::string&)>& report);

}  // namespace Playtest
