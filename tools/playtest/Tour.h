#pragma once

#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Looks at each tab of the open shop.
void BrowseShop(Playthrough& game);

/// Boots, and visits every screen once, with a shot of each.
void TourScreens(Playthrough& game);

}  // namespace Playtest
