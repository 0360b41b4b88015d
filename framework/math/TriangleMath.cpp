/*
 * Locates points relative to a triangle, either as corner weights or as a plain inside test. Both
 * inside tests look at the signs that Sides gives for the three edges.
 */
#include "framework/math/TriangleMath.h"

#include "framework/math/VectorMath.h"

namespace Brolt::BroltLib::Math::TriangleMath {
namespace {

using ::BroltLib::Math::VectorMath::Cross2D;

/// For each edge, positive when the point lies to its left.
Vector3 Sides(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return {Cross2D(b - a, point - a), Cross2D(c - b, point - b), Cross2D(a - c, point - c)};
}

bool NoneNegative(Vector3 sides) { return sides.x >= 0 && sides.y >= 0 && sides.z >= 0; }

}  // namespace

Vector3 Barycentric(Vector3 p, Vector3 triangleA, Vector3 triangleB, Vector3 triangleC) {
    const Vector3 toB = triangleB - triangleA;
    const Vector3 toC = triangleC - triangleA;
    const Vector3 toP = p - triangleA;
    // Solves toP = weightOfB * toB + weightOfC * toC through dot products. A point off the
    // triangle's plane gets the weights of its projection onto it. For p at triangleB the result
    // is (1, 0, 0).
    const float determinant = Dot(toB, toB) * Dot(toC, toC) - Dot(toB, toC) * Dot(toB, toC);
    const float weightOfB = (Dot(toC, toC) * Dot(toP, toB) - Dot(toB, toC) * Dot(toP, toC)) / determinant;
    const float weightOfC = (Dot(toB, toB) * Dot(toP, toC) - Dot(toB, toC) * Dot(toP, toB)) / determinant;
    return {weightOfB, weightOfC, 1 - weightOfB - weightOfC};
}

bool IsPointInsideTriangle1(Vector2 triangleA, Vector2 triangleB, Vector2 triangleC, Vector2 point) {
    const Vector3 sides = Sides(triangleA, triangleB, triangleC, point);
    // Reversing the winding flips the three signs, so an inside point has either no negative side
    // or no positive one.
    return NoneNegative(sides) || NoneNegative(-sides);
}

bool IsPointInsideTriangle2(Vector2 triangleA, Vector2 triangleB, Vector2 triangleC, Vector2 point) {
    return NoneNegative(Sides(triangleA, triangleB, triangleC, point));
}

}  // namespace Brolt::BroltLib::Math::TriangleMath
