/*
 * Builds circles and rectangles as lists of corners. The 3D versions compute the flat outline and
 * lift it to the centre's z, and CircleLoop closes a Circle that has one point fewer.
 */
#include "framework/math/Shapes.h"

#include <stdexcept>

#include "framework/math/VectorMath.h"

namespace BroltLib::Math::Shapes {

using VectorMath::AtDepth;

std::vector<Vector2> Circle(Vector2 center, float radius, int nPoints) {
    std::vector<Vector2> points;
    // Four points of radius 1 about the origin give (0,1), (-1,0), (0,-1), (1,0). A count of zero
    // or less gives an empty list.
    for (int i = 0; i < nPoints; ++i) points.push_back(center + VectorMath::Rotate({0, radius}, 360.0f * i / nPoints));
    return points;
}

std::vector<Vector3> Circle(Vector3 center, float radius, int nPoints) {
    return AtDepth(Circle(Vector2(center), radius, nPoints), center.z);
}

std::vector<Vector2> CircleLoop(Vector2 center, float radius, int nPoints) {
    // A single point would ask Circle for none, and front() needs one.
    if (nPoints < 2) throw std::invalid_argument("A loop needs at least two points");
    std::vector<Vector2> points = Circle(center, radius, nPoints - 1);
    points.push_back(points.front());
    return points;
}

std::vector<Vector3> CircleLoop(Vector3 center, float radius, int nPoints) {
    return AtDepth(CircleLoop(Vector2(center), radius, nPoints), center.z);
}

std::vector<Vector2> Rect(Vector2 center, Vector2 size) {
    const Vector2 min = center - size / 2.0f;
    const Vector2 max = center + size / 2.0f;
    return {{min.x, max.y}, max, {max.x, min.y}, min};
}

}  // namespace BroltLib::Math::Shapes
