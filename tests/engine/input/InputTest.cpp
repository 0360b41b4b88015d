/*
 * Feeds events into InputQueue, or SDL events through PumpPlatformEvents, and checks what Input
 * reports after each Step. A Step takes from the queue only as much as one frame can show, so a
 * press and its release reach the game in different frames even if they were queued together.
 * Pointer positions follow the same order, and the last test checks the screen's density instead.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/input/PlatformEvents.h"
#include "engine/input/Screen.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, APressAndReleaseInsideOneFrameAreBothSeenWhereTheyHappened) {
    // The first frame takes the press at (10, 20), the second the move to (-30, 20) with the
    // release, the third the last move. Taking them all at once would lose the press or report it
    // at the wrong place.
    InputQueue::PressPointer({10, 20});
    InputQueue::MovePointer({-30, 20});
    InputQueue::ReleasePointer();
    InputQueue::MovePointer({99, 99});

    Step();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    Step();
    EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(-30, 20));
    Step();
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(99, 99));
}

TEST_F(InputTest, AKeyIsDownForOneFrameAndHeldUntilItsRelease) {
    InputQueue::PressKey(Key::W);
    InputQueue::PressKey(Key::Space);
    // Space is released before the first Step, yet that frame must still report it as down; W has
    // no release and stays held.
    InputQueue::ReleaseKey(Key::Space);
    InputQueue::TypeText("é");
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::W) && Input::KeyDown(Key::Space));
    EXPECT_EQ(Input::TypedText(), "é");
    Step();
    EXPECT_TRUE(!Input::KeyDown(Key::W) && Input::KeyHeld(Key::W) && !Input::KeyHeld(Key::Space));
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, OnlyTheLeftMouseButtonIsThePointer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 1, .y = 2}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 3, .y = 4}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);

    // The function maps window points to game points, so the left click at (3, 4) arrives as (6,
    // 8). Had the right button counted, the press would have been at (2, 4).
    EXPECT_TRUE(PumpPlatformEvents([](Vector2 point) { return point * 2.0f; }).quit);
    Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(6, 8));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(InputTest, AWindowOfAnySizeIsAsWideAsAPhone) {
    // If the screen is as wide as the window, this means 100 dots per inch at 270 pixels and 400
    // at 1080.
    for (const int width : {270, 1080}) {
        options.width = width;
        options.height = 2 * width;
        Restart();
        EXPECT_FLOAT_EQ(Screen::Size().x / Screen::Dpi(), 2.7f);
    }
}

}  // namespace
}  // namespace Engine
