#pragma once

#include "framework/save/DataManager.h"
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

    /// Before the data folder goes, the saves still on their way reach it.
    void TearDown() override {
        EngineTest::TearDown();
        BroltLib::DataManagement::DataManager::Flush();
    }
};

}  // namespace Testing
