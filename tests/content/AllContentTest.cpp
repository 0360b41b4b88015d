#include <filesystem>

#include "engine/content/Resources.h"
#include "tests/support/GameTest.h"

namespace {

using AllContentTest = Testing::GameTest;

TEST_F(AllContentTest, EveryFileLoads) {
    for (const std::string& error : Engine::Resources::LoadEverything()) ADD_FAILURE() << error;
}

/// The demos are opened only by hand, with `playtest scene`; an error in any of them would fail the test.
TEST_F(AllContentTest, EveryDemoRunsAndDraws) {
    constexpr int Frames = 60;

    for (const auto& entry : std::filesystem::directory_iterator(Testing::ContentDir() + "/scenes/demos")) {
        const std::string scene = entry.path().stem();
        SCOPED_TRACE(scene);
        OpenScene(scene);
        for (int frame = 0; frame < Frames; ++frame) StepAndDraw();
    }
}

}  // namespace
