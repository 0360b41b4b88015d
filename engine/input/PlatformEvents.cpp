/*
 * Empties SDL's event queue, turning input events into posts to the `InputQueue` and requests to
 * the program into flags for the caller. Pointer positions pass through `toScreenPoint` first, so
 * the queue holds screen points, not window points. Events are posted in the order SDL delivers
 * them, and types without a case are dropped.
 */
#include "engine/input/PlatformEvents.h"

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"

namespace Engine {
namespace {

// By position, so that W, A, S and D lie together on every layout.
const std::map<SDL_Scancode, Key> Keys{
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_1, Key::Alpha1},
    {SDL_SCANCODE_2, Key::Alpha2},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

// Keys missing from the table are ignored. Repeats of a held key are dropped too, so that one
// press gives one `KeyDown`.
void PostKey(const SDL_KeyboardEvent& event) {
    const auto known = Keys.find(event.keysym.scancode);
    if (known == Keys.end()) return;

    const Key key = known->second;
    if (event.state == SDL_RELEASED) {
        InputQueue::ReleaseKey(key);
    } else if (!event.repeat || key == Key::Backspace) {  // held down, it goes on deleting
        InputQueue::PressKey(key);
    }
}

void PostButton(const SDL_MouseButtonEvent& event, Vector2 position) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) return InputQueue::PressPointer(position);
    // `ReleasePointer` reuses the latest posted position, so the move must come first for the
    // release to land where the button went up.
    InputQueue::MovePointer(position);
    InputQueue::ReleasePointer();
}

}  // namespace

// SDL reports the first finger as the mouse, and captures the mouse while a button is down.
PlatformRequests PumpPlatformEvents(const std::function<Vector2(Vector2)>& toScreenPoint) {
    // Generic because motion and button events are different SDL types that both have `x` and `y`.
    const auto pointOf = [&](const auto& event) { return toScreenPoint(Vector2(event.x, event.y)); };

    PlatformRequests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEMOTION: InputQueue::MovePointer(pointOf(event.motion)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: PostButton(event.button, pointOf(event.button)); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: PostKey(event.key); break;
            case SDL_TEXTINPUT: InputQueue::TypeText(event.text.text); break;
            // This and `quit` are only noted here. The loop goes on, so input waiting behind them
            // is still posted before the caller acts.
            case SDL_APP_WILLENTERBACKGROUND: requests.enterBackground = true; break;
            case SDL_APP_TERMINATING:
            case SDL_QUIT: requests.quit = true; break;
        }
    }
    return requests;
}

}  // namespace Engine
