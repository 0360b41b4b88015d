/*
 * Keeps input in two halves: what has been posted, and what the current frame sees. The
 * `InputQueue` posting functions write to the first, `InputQueue::BeginFrame` carries it over, and
 * the `Input` queries read the second. Pointer states wait in a queue that may take several frames
 * to drain, while keys and text are handed over whole.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <deque>
#include <set>
#include <utility>

namespace Engine {
namespace {

struct PointerState {
    bool held = false;
    Vector2 position;
};

struct Keyboard {
    std::set<Key> held;
    std::set<Key> pressed;
    std::string text;
};

struct State {
    std::deque<PointerState> postedPointer;
    Keyboard postedKeys;

    PointerState pointer;
    bool pointerWasHeld = false;
    Keyboard keys;

    // New moves and releases build on the newest queued state, since the one the frame sees may
    // lag behind it.
    PointerState LatestPointer() const { return postedPointer.empty() ? pointer : postedPointer.back(); }
} state;

}  // namespace

bool Input::PointerDown() { return state.pointer.held && !state.pointerWasHeld; }

bool Input::PointerHeld() { return state.pointer.held; }

bool Input::PointerUp() { return !state.pointer.held && state.pointerWasHeld; }

Vector2 Input::PointerPosition() { return state.pointer.position; }

bool Input::KeyDown(Key key) { return state.keys.pressed.contains(key); }

// A key pressed and released between two frames has left `held` but is still in `pressed`, so
// `KeyDown` is asked as well.
bool Input::KeyHeld(Key key) { return state.keys.held.contains(key) || KeyDown(key); }

const std::string& Input::TypedText() { return state.keys.text; }

void Input::SetTextEntry(bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); }

void InputQueue::PressPointer(Vector2 position) { state.postedPointer.push_back({true, position}); }

void InputQueue::MovePointer(Vector2 position) {
    state.postedPointer.push_back({state.LatestPointer().held, position});
}

void InputQueue::ReleasePointer() { state.postedPointer.push_back({false, state.LatestPointer().position}); }

void InputQueue::PressKey(Key key) {
    state.postedKeys.held.insert(key);
    state.postedKeys.pressed.insert(key);
}

void InputQueue::ReleaseKey(Key key) { state.postedKeys.held.erase(key); }

void InputQueue::TypeText(std::string text) { state.postedKeys.text += text; }

void InputQueue::BeginFrame() {
    // Stopping at a press or release lets the frame see it where it happened.
    state.pointerWasHeld = state.pointer.held;
    // With a press, a move and a release queued, this frame takes the press alone and the next one
    // takes the move and the release.
    while (!state.postedPointer.empty() && state.pointer.held == state.pointerWasHeld) {
        state.pointer = state.postedPointer.front();
        state.postedPointer.pop_front();
    }
    // Keys still down are copied into the fresh `postedKeys`, while `pressed` and `text` start
    // empty, so each lasts a single frame.
    state.keys = std::exchange(state.postedKeys, {.held = state.postedKeys.held});
}

void InputQueue::Reset() { state = {}; }

}  // namespace Engine
