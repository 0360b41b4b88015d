/*
 * Stores the size of the drawn area, 1 by 1 until `SetSize` is called, and works out a pixel
 * density.
 */
#include "engine/input/Screen.h"

#include <SDL.h>

#include "engine/core/Platform.h"

namespace Engine::Screen {
namespace {

constexpr float PhoneWidthInInches = 2.7f;

int screenWidth = 1;
int screenHeight = 1;

}  // namespace

int Width() { return screenWidth; }

int Height() { return screenHeight; }

Vector2 Size() { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

float Dpi() {
    float dpi = 0;
    // SDL's third argument receives the horizontal density. If the query fails, a phone uses the
    // fallback too: 540 pixels give 540 / 2.7 = 200.
    if (Platform::IsMobile() && SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0) return dpi;
    return Size().x / PhoneWidthInInches;
}

void SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

}  // namespace Engine::Screen
