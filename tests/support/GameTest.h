#pragma once

#include "game/GameTypes.h"
#include "game/shell/Shell.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An EngineTest with the game's types and services, for test programs that link the game. Each `Restart` is like a new
/// start of the program: what was not saved is gone.
class GameTest : public EngineTest {
protected:
    GameTest() { options.onStart = Game::StartShell; }

    void RegisterTypes(Engine::ContentTypes& types) override { BroltGame::RegisterGameTypes(types); }
};

}  // namespace Testing
