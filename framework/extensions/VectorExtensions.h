/*
 * Multiplies vectors through their own operator* and tests them for components that are NaN or
 * infinite.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

namespace BroltLib::VectorExtensions {

inline Vector2 BrxElementWiseMultiply(Vector2 vec, Vector2 other) { return vec * other; }
inline Vector3 BrxElementWiseMultiply(Vector3 vec, Vector3 other) { return vec * other; }

// True when any component is.
inline bool IsNan(Vector2 vec) { return std::isnan(vec.x) || std::isnan(vec.y); }
// Vector2(vec) carries x and y into the overload above, which leaves z to be tested here.
inline bool IsNan(Vector3 vec) { return IsNan(Vector2(vec)) || std::isnan(vec.z); }
inline bool IsInfinity(Vector2 vec) { return std::isinf(vec.x) || std::isinf(vec.y); }
inline bool IsInfinity(Vector3 vec) { return IsInfinity(Vector2(vec)) || std::isinf(vec.z); }

}  // namespace BroltLib::VectorExtensions
