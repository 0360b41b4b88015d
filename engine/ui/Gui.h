#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// Immediate-mode drawing for developers' overlays. It lasts one frame and lies over every canvas.
namespace Engine::Gui {

struct Style {
    /// In pixels.
    int fontSize = 14;
    Color textColor = Colors::White;
};

/// One line, from `topLeft` in pixels from the top left of the screen. Call it from `OnGUI`.
void Label(Vector2 topLeft, const std::string& text, const Style& style);

}  // namespace Engine::Gui
