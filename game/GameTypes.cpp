#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/screens/console/ConsoleTypes.h"
#include "game/screens/selection/SelectionTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/shell/Shell.h"
#include "services/ServiceTypes.h"

namespace BroltGame {

void RegisterGameTypes(Engine::ContentTypes& types) {
    Services::RegisterServiceTypes(types);
    BroltLib::RegisterFrameworkTypes(types);
    Game::RegisterShellTypes(types);
    DeveloperWindow::RegisterConsoleTypes(types);
    LevelSelection::RegisterSelectionTypes(types);
    RegisterScreenTypes(types);
}

}  // namespace BroltGame
