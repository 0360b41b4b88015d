#pragma once

#include "engine/math/Matrix.h"

namespace Engine {

/// Whether the matrix turns a left hand into a right one, and so a triangle's front into its back.
inline bool IsMirrored(const Matrix4x4& m) { return Dot(Cross(Vector3(m[0]), Vector3(m[1])), Vector3(m[2])) < 0; }

/// What `MultiplyVector` needs to keep normals square to a surface that `m` stretches, mirrors or presses flat. They
/// lose their unit length.
inline Matrix4x4 NormalMatrix(const Matrix4x4& m) {
    const float side = IsMirrored(m) ? -1 : 1;
    const auto cofactors = [&](int a, int b) { return Vector4(Cross(Vector3(m[a]), Vector3(m[b])) * side, 0); };
    return {cofactors(1, 2), cofactors(2, 0), cofactors(0, 1), Vector4(0, 0, 0, 1)};
}

}  // namespace Engine
