#pragma once

#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Boots, and visits every screen once, with a shot of each.
void TourScreens(Playthrough& game);

}  // namespace Playtest
