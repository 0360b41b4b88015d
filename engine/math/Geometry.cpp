/*
 * Works out planes, boxes and rectangles, and tests boxes against a camera's view. FrustumOf
 * passes raw matrix rows to the Plane constructor, whose unit normals let Intersects compare true
 * distances.
 */
#include "engine/math/Geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace Engine {

Plane::Plane(Vector4 coefficients) {
    const float length = Magnitude(Vector3(coefficients));
    // Without a normal the plane keeps its defaults: facing up, through the origin.
    if (length == 0) return;
    normal = Vector3(coefficients) / length;
    offset = coefficients.w / length;
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    // The bits of i pick the low or high side on x, y and z: 5 is binary 101, so high x, low y,
    // high z.
    for (unsigned i = 0; i < corners.size(); ++i) corners[i] = Min() + size * Vector3(i & 1, (i >> 1) & 1, i >> 2);
    return corners;
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 spanned;
    // Absolute values stop opposite signs cancelling: a unit cube turned 45 degrees about z spans
    // 0.707 + 0.707 = 1.414 in x.
    for (int axis = 0; axis < 3; ++axis) spanned += glm::abs(Vector3(matrix[axis])) * size[axis];
    return {MultiplyPoint(matrix, center), spanned};
}

bool Rect::Contains(Vector2 point) const {
    // The top and right edges are excluded, so a point on the border of two adjoining rectangles
    // is in one only.
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
}

Frustum FrustumOf(const Matrix4x4& viewProjection) {
    const Matrix4x4 rows = glm::transpose(viewProjection);
    // A visible point has -w <= x <= w in clip space, which gives w + x >= 0 and w - x >= 0; y and
    // z work alike.
    return {Plane(rows[3] + rows[0]), Plane(rows[3] - rows[0]), Plane(rows[3] + rows[1]),
            Plane(rows[3] - rows[1]), Plane(rows[3] + rows[2]), Plane(rows[3] - rows[2])};
}

bool Intersects(const Frustum& frustum, const Bounds& box) {
    const Vector3 extents = box.Extents();
    return std::none_of(frustum.begin(), frustum.end(), [&](const Plane& plane) {
        // The second term is the box's reach along the normal, so a negative sum puts even its
        // innermost corner outside.
        return plane.SignedDistance(box.center) + Dot(extents, glm::abs(plane.Normal())) < 0;
    });
}

}  // namespace Engine
