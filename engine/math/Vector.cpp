/*
 * Normalises vectors, steps between them and measures their angle, with guards against dividing by
 * tiny lengths.
 */
#include "engine/math/Vector.h"

namespace Engine {

Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }

Vector3 Normalized(Vector3 v) {
    const float length = Magnitude(v);
    return length > MinDirectionLength ? v / length : Vector3{};
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 way = target - current;
    const float squared = SqrMagnitude(way);
    // The sign of maxStep is tested apart because squaring would hide it. At zero distance there
    // is no direction to step in, even for a negative step.
    if (squared == 0 || (maxStep >= 0 && squared <= maxStep * maxStep)) return target;
    return current + way / std::sqrt(squared) * maxStep;
}

float Angle(Vector3 from, Vector3 to) {
    constexpr float MinLengthProduct = 1e-15f;
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (lengths < MinLengthProduct) return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

}  // namespace Engine
