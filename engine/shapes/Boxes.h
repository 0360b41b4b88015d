#pragma once

#include "engine/shapes/Shape.h"

namespace Engine {

Surface BuildBox(const Shape& shape);
/// In the xy plane, seen from -z.
Surface BuildQuad(const Shape& shape);

}  // namespace Engine
