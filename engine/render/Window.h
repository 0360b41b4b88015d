#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace Engine {

/// The window and its OpenGL ES 3 context. There is one at a time.
class Window {
public:
    /// The size is shrunk to fit the display. Throws `std::runtime_error` with a line for the player.
    Window(const std::string& title, int width, int height, bool offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The pixels that the game takes, from the bottom left: all, or an upright part in the middle of a wide window.
    Rect GameArea() const;
    /// The pixels that a frame is drawn in: those of the game area, shrunk alike on both sides where the device could
    /// not draw or afford that many. The window stretches them over the game area.
    Vector2 PictureSize() const;
    /// From a position as the platform's pointer events give it to pixels of the picture from its bottom left.
    Vector2 ToScreenPoint(Vector2 windowPoint) const;
    bool IsMinimized() const;

    /// Shows the frame that was drawn last. Offscreen, it waits until that is finished.
    void Present();

    /// In the units of the platform's pointer events.
    Vector2 Size() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace Engine
