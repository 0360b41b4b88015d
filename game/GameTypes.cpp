#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/screens/console/ConsoleTypes.h"
#include "game/screens/selection/SelectionTypes.h"
#include "game/shell/Shell.h"

namespace BroltGame {

void RegisterGameTypes(Engine::ContentTypes& types) {
    BroltLib::RegisterFrameworkTypes(types);
    Game::RegisterShellTypes(types);
    DeveloperWindow::RegisterConsoleTypes(types);
    LevelSelection::RegisterSelectionTypes(types);
}

}  // namespace BroltGame
