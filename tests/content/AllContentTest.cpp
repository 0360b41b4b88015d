#include "engine/content/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

namespace {

class AllContentTest : public Testing::EngineTest {
    void RegisterTypes(Engine::ContentTypes& types) override { BroltGame::RegisterGameTypes(types); }
};

TEST_F(AllContentTest, EveryFileLoads) {
    for (const std::string& error : Engine::Resources::LoadEverything()) ADD_FAILURE() << error;
}

}  // namespace
