#pragma once

#include "engine/shapes/Shape.h"

namespace Engine {

// Round about the y axis.
Surface BuildSphere(const Shape& shape);
Surface BuildCapsule(const Shape& shape);
Surface BuildCylinder(const Shape& shape, float taper);
Surface BuildTorus(const Shape& shape);
Surface BuildLathe(const Shape& shape);

/// In the xy plane, seen from -z.
Surface BuildDisc(const Shape& shape);
/// A hose with round ends. Its v runs from 0 at the first point of the path to 1 at the last.
Surface BuildTube(const Shape& shape);

}  // namespace Engine
