#pragma once

#include "engine/shapes/Shape.h"

namespace Engine {

/// An outline in the xy plane, given depth to both sides along z. With no depth, only the face that is seen from -z.
Surface BuildExtrusion(const Shape& shape);

}  // namespace Engine
