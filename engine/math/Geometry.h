#pragma once

#include <array>

#include "engine/math/Matrix.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Plane {
public:
    Plane() = default;
    Plane(Vector3 normal, Vector3 point) : normal(Normalized(normal)), offset(-Dot(this->normal, point)) {}
    /// From the coefficients of ax + by + cz + d = 0.
    explicit Plane(Vector4 coefficients);

    Vector3 Normal() const { return normal; }
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + offset; }
    /// Whether the point lies on the side to which the normal points.
    bool GetSide(Vector3 point) const { return SignedDistance(point) > 0; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

private:
    Vector3 normal = Axis::Up;
    float offset = 0;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    std::array<Vector3, 8> Corners() const;

    void Encapsulate(const Bounds& other);
    void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }
    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

/// An axis-aligned rectangle, from its bottom left corner.
struct Rect {
    Vector2 position;
    Vector2 size;

    Vector2 Max() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }
    bool Contains(Vector2 point) const;
    bool operator==(const Rect&) const = default;
};

/// The six planes around a camera's view, their normals pointing inwards.
using Frustum = std::array<Plane, 6>;

Frustum FrustumOf(const Matrix4x4& viewProjection);
/// False when the box lies wholly outside one of the planes.
bool Intersects(const Frustum& frustum, const Bounds& box);

}  // namespace Engine
