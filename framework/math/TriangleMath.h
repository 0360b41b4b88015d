#pragma once

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

namespace Brolt::BroltLib::Math::TriangleMath {

/// The weights of the corners in the order B, C, A.
Vector3 Barycentric(Vector3 p, Vector3 triangleA, Vector3 triangleB, Vector3 triangleC);

/// For either winding; the edges count as inside.
bool IsPointInsideTriangle1(Vector2 triangleA, Vector2 triangleB, Vector2 triangleC, Vector2 point);

/// For counter-clockwise triangles only; the edges count as inside.
bool IsPointInsideTriangle2(Vector2 triangleA, Vector2 triangleB, Vector2 triangleC, Vector2 point);

}  // namespace Brolt::BroltLib::Math::TriangleMath
