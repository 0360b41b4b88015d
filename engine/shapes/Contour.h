#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// The outward normal of an edge of a contour that runs anticlockwise.
Vector2 EdgeNormal(Vector2 from, Vector2 to);

/// The normal at the end of an edge: shared with the neighbouring edge across a gentle bend, its own at a crease.
Vector2 CornerNormal(Vector2 edgeNormal, Vector2 neighbourNormal);

}  // namespace Engine
