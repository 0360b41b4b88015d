#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include "engine/math/Scalar.h"

namespace Engine {

// Space is left-handed: x right, y up, z forward. A vector without an initialiser is zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
}  // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float MinDirectionLength = 1e-5f;

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float SqrMagnitude(Vector2 v) { return Dot(v, v); }
constexpr float SqrMagnitude(Vector3 v) { return Dot(v, v); }
inline float Magnitude(Vector2 v) { return std::sqrt(SqrMagnitude(v)); }
inline float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }
inline float Distance(Vector2 a, Vector2 b) { return Magnitude(b - a); }
inline float Distance(Vector3 a, Vector3 b) { return Magnitude(b - a); }

/// Zero for a vector without a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);

constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Lands on `target` when it is within `maxStep`; a negative step moves away.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// The unsigned angle in degrees; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);

}  // namespace Engine
