#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/math/Quaternion.h"

namespace Engine {

/// Column-major; the identity without an initialiser.
using Matrix4x4 = glm::mat4;

/// Scales, then rotates, then translates.
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
Matrix4x4 Inverse(const Matrix4x4& matrix);

inline Vector3 MultiplyVector(const Matrix4x4& m, Vector3 v) {
    return Vector3(m[0]) * v.x + Vector3(m[1]) * v.y + Vector3(m[2]) * v.z;
}

/// For a matrix without perspective.
inline Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point) { return MultiplyVector(m, point) + Vector3(m[3]); }

}  // namespace Engine
