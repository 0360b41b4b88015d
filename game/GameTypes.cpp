#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"

namespace BroltGame {

void RegisterGameTypes(Engine::ContentTypes& types) {
    BroltLib::RegisterFrameworkTypes(types);
}

}  // namespace BroltGame
