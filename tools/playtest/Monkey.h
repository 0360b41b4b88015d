#pragma once

#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Boots, and then taps and drags at random, with adverts that fail at random, until the game has run so many frames.
/// It steers half of its runs along the winning route. Throws `Stuck` for a scene that nothing leaves.
void PlayAtRandom(Playthrough& game, int seed, int frames);

}  // namespace Playtest
