#pragma once

#include <functional>

#include "engine/ui/internal/Placement.h"

namespace Engine {

class Canvas;
class RectTransform;
class Transform;
class UIBehaviour;

using CanvasVisitor = std::function<void(UIBehaviour&, const Rect& area, const Placement&)>;

/// Visits the enabled UI behaviours of an outermost canvas in drawing order. `pressed`, if any, gets its pressed look.
void WalkCanvas(const Canvas& root, const UIBehaviour* pressed, const CanvasVisitor& visit);

/// From local poses only: a canvas in front of a far-travelled camera would lose precision by way of the world.
Matrix4x4 ToCanvas(const Transform& transform, const Canvas& root);

/// The point of a plane's own space that appears at `point` from the front; far away for a plane seen as a line.
Vector2 Unproject(const Matrix4x4& toCanvas, Vector2 point);

// For an overlay or camera canvas.
Vector2 ScreenToCanvas(const Canvas& root, Vector2 screenPoint);
Vector2 CanvasToScreen(const Canvas& root, Vector2 canvasPoint);

}  // namespace Engine
