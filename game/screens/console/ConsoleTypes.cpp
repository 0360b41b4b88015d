/*
 * Registers the console's three behaviours by name: the window, the listener that opens it and the
 * statistics, the same pairs that RegisterScreenTypes adds.
 */
#include "game/screens/console/ConsoleTypes.h"

#include "engine/content/ContentTypes.h"
#include "game/screens/console/DevStatsMono.h"
#include "game/screens/console/DevWindow.h"
#include "game/screens/console/DevWindowListener.h"

namespace BroltGame::DeveloperWindow {

void RegisterConsoleTypes(ContentTypes& types) {
    types.AddBehaviour<DevStatsMono>("DevStatsMono");
    types.AddBehaviour<DevWindow>("DevWindow");
    types.AddBehaviour<DevWindowListener>("DevWindowListener");
}

}  // namespace BroltGame::DeveloperWindow
