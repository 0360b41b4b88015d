/*
 * Does the arithmetic of whole-number vectors by two routes. Sums, differences and whole factors
 * are worked out in 64 bits and then narrowed, while float factors, divisors and Lerp pass through
 * Vector2 and lose their fraction.
 */
#include "framework/containers/Vector2i.h"

#include <fmt/core.h>
#include <cstdint>

#include "engine/core/FieldVisitor.h"

namespace BroltLib::DataStructures {
namespace {

using Wide = std::int64_t;

// The detour avoids overflow in int, which would be undefined: 2147483647 + 1 comes out as
// -2147483648.
Vector2i Wrap(Wide x, Wide y) { return {static_cast<int>(x), static_cast<int>(y)}; }

Vector2i Truncate(Vector2 vector) { return {TruncateToInt(vector.x), TruncateToInt(vector.y)}; }

}  // namespace

Vector2i Vector2i::Lerp(Vector2i first, Vector2i second, float t) {
    return Truncate(Engine::Lerp(first.ToVector2(), second.ToVector2(), t));
}

float Vector2i::Magnitude() const { return Engine::Magnitude(ToVector2()); }

// The prime keeps swapped coordinates apart: (1, 2) gives 2 ^ 397 = 399, but (2, 1) gives 1 ^ 794
// = 795.
int Vector2i::GetHashCode() const {
    constexpr Wide Prime = 397;
    return y ^ static_cast<int>(x * Prime);
}

std::string Vector2i::ToString() const { return fmt::format("({},{})", x, y); }

Vector2i Vector2i::operator+(Vector2i other) const { return Wrap(Wide{x} + other.x, Wide{y} + other.y); }

Vector2i Vector2i::operator-(Vector2i other) const { return Wrap(Wide{x} - other.x, Wide{y} - other.y); }

Vector2i Vector2i::operator*(int factor) const { return Wrap(Wide{x} * factor, Wide{y} * factor); }

Vector2i Vector2i::operator*(float factor) const { return Truncate(ToVector2() * factor); }

Vector2i Vector2i::operator/(float divisor) const { return Truncate(ToVector2() / divisor); }

void Vector2i::Fields(FieldVisitor& field) {
    field("x", x);
    field("y", y);
}

}  // namespace BroltLib::DataStructures
