/*
 * Builds, combines and blends rotations, leaving most of the arithmetic to GLM and converting on
 * the way in and out. The blends normalise their results, and RotateTowards turns an angle into a
 * fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// GLM's constructor takes w first, while Quaternion stores it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3{}) return {};
    return FromGlm(glm::angleAxis(degrees * DegToRad, unit));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};

    Vector3 x = Normalized(Cross(up, z));
    // When up is parallel to forward their cross product vanishes. World up is tried next, and if
    // forward is vertical too, the right axis serves.
    if (x == Vector3{}) x = Normalized(Cross(Axis::Up, z));
    if (x == Vector3{}) x = Axis::Right;
    return Normalized(FromGlm(glm::quat_cast(glm::mat3(x, Cross(z, x), z))));
}

Quaternion operator*(Quaternion a, Quaternion b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Quaternion Normalized(Quaternion q) { return FromGlm(glm::normalize(ToGlm(q))); }

float Angle(Quaternion a, Quaternion b) {
    constexpr float EqualAbove = 0.999999f;
    // A quaternion and its negative are the same rotation, hence the absolute value. A cosine of
    // 0.7071 gives 2 * 45 = 90 degrees.
    const float cosine = std::abs(Dot(a, b));
    return cosine > EqualAbove ? 0 : 2 * std::acos(cosine) * RadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const float weight = Clamp01(t);
    // A negative dot product means the long way round; flipping the sign of the target's weight
    // takes the short one.
    const float toWeight = Dot(from, to) < 0 ? -weight : weight;
    return Normalized(FromGlm(ToGlm(from) * (1 - weight) + ToGlm(to) * toWeight));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero case avoids a division by zero. With 90 degrees to go and a limit of 30, the
    // fraction is 1/3.
    return angle == 0 ? to : SlerpUnclamped(from, to, std::min(maxDegrees / angle, 1.0f));
}

}  // namespace Engine
