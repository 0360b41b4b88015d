#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "framework/Namespaces.h"

namespace Engine {
class FieldVisitor;
}  // namespace Engine

namespace BroltLib::DataStructures {

/// A vector of whole numbers. What is worked out in floats is truncated towards zero; sums and products wrap round.
struct Vector2i {
    int x = 0;
    int y = 0;

    static const Vector2i Left, Right, Up, Down, Zero;

    /// `t` is clamped to [0, 1].
    static Vector2i Lerp(Vector2i first, Vector2i second, float t);

    float Magnitude() const;
    Vector2 ToVector2() const { return Vector2(x, y); }
    int GetHashCode() const;
    std::string ToString() const;

    bool Equals(Vector2i other) const { return *this == other; }
    bool operator==(const Vector2i&) const = default;

    friend Vector2i operator*(int factor, Vector2i vector) { return vector * factor; }
    Vector2i operator+(Vector2i other) const;
    Vector2i operator-(Vector2i other) const;
    Vector2i operator*(int factor) const;
    Vector2i operator*(float factor) const;
    Vector2i operator/(float divisor) const;

    void Fields(FieldVisitor& field);
};

inline constexpr Vector2i Vector2i::Left{-1, 0};
inline constexpr Vector2i Vector2i::Right{1, 0};
inline constexpr Vector2i Vector2i::Up{0, 1};
inline constexpr Vector2i Vector2i::Down{0, -1};
inline constexpr Vector2i Vector2i::Zero{0, 0};

}  // namespace BroltLib::DataStructures
