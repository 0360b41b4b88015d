#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/shell/Shell.h"

namespace BroltGame {

void RegisterGameTypes(Engine::ContentTypes& types) {
    BroltLib::RegisterFrameworkTypes(types);
    Game::RegisterShellTypes(types);
}

}  // namespace BroltGame
