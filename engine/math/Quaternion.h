#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation; the identity without an initialiser. `a * b` turns by b first, then by a.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Degrees, applied about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The identity for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

    bool operator==(const Quaternion&) const = default;
};

Quaternion operator*(Quaternion a, Quaternion b);

constexpr Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Cross(axis, v) * 2.0f;
    return v + twice * rotation.w + Cross(axis, twice);
}

constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quaternion Normalized(Quaternion q);

/// Degrees between two rotations; 0 for those that are all but equal.
float Angle(Quaternion a, Quaternion b);

// The interpolations take the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Engine
