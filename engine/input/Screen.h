#pragma once

#include "engine/math/Vector.h"

/// The area that the game is drawn in, in pixels. In a wide window it is narrower than the window.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();

/// Dots per inch. A desktop window counts as a phone 2.7 inches wide, so that steering feels the same with a mouse.
float Dpi();

/// The application keeps this in step with the window.
void SetSize(int width, int height);

}  // namespace Engine::Screen
