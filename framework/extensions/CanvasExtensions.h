/*
 * Reads the size delta from the rect transform of a canvas's own scene object.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/extensions/MonoExtensions.h"

namespace BroltLib::CanvasExtensions {

inline Vector2 BrxSizeDelta(const Canvas& canvas) { return MonoExtensions::BrxRectTransform(canvas).SizeDelta(); }

}  // namespace BroltLib::CanvasExtensions
