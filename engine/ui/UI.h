#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Control;
class RectTransform;

/// The pointer and the screen, as the overlay and camera canvases see them.
namespace UI {

/// Whether a raycast target or a control lay under the pointer as this frame began.
bool IsPointerOverUI();

/// The enabled control that a press at this screen point would reach; null when there is none or it is covered.
Control* ControlAt(Vector2 screenPoint);
/// The control that is being held; null when there is none.
const Control* PressedControl();

// The rectangle's canvas knows its own camera. They throw `std::logic_error` for a rectangle on no screen canvas.
Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

// For the frame loop.

/// After the input has been read: reports the clicks.
void BeginFrame();
/// After the late updates: lets canvases follow their cameras, and arranges the grids.
void EndFrame();
/// When the scene is empty and the window still open.
void ShutDown();

}  // namespace UI
}  // namespace Engine
