#pragma once

#include "tools/playtest/Playthrough.h"
#include "tools/playtest/Report.h"
#include "tools/playtest/Route.h"

namespace Playtest {

/// Plays the open level from its start screen until its end screen has come up. An empty route never steers.
LevelOutcome PlayLevel(Playthrough& game, const Route& route);

/// The same along the open level's winning route.
LevelOutcome WinLevel(Playthrough& game);

}  // namespace Playtest
