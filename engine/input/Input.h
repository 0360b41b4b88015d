#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace Engine {

enum class Key { W, A, S, D, Alpha1, Alpha2, Space, Return, Backspace, Escape };

/// What the player does in this frame. The mouse's left button and the first finger are one pointer.
namespace Input {

/// The pointer changes state at most once a frame: a quicker tap is seen as a press and, a frame later, a release.
bool PointerDown();
bool PointerHeld();
bool PointerUp();

/// In pixels from the bottom left; outside the screen while a drag has left it.
Vector2 PointerPosition();

bool KeyDown(Key key);
bool KeyHeld(Key key);

/// UTF-8.
const std::string& TypedText();

/// Shows the on-screen keyboard, where there is one.
void SetTextEntry(bool active);

}  // namespace Input

/// Where input comes in, from the window or from a program that plays. What is posted is seen from the next frame on.
namespace InputQueue {

void PressPointer(Vector2 position);
void MovePointer(Vector2 position);
void ReleasePointer();
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string text);

/// Makes what was posted the input of the frame that begins.
void BeginFrame();
void Reset();

}  // namespace InputQueue
}  // namespace Engine
