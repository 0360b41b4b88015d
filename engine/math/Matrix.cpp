/*
 * Builds and inverts transforms; TRS writes the rotated, scaled axes and the position straight
 * into the columns, without multiplying matrices.
 */
#include "engine/math/Matrix.h"

#include <glm/matrix.hpp>

namespace Engine {

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {Vector4(rotation * Axis::Right * scale.x, 0), Vector4(rotation * Axis::Up * scale.y, 0),
            Vector4(rotation * Axis::Forward * scale.z, 0), Vector4(position, 1)};
}

Matrix4x4 Inverse(const Matrix4x4& matrix) { return glm::inverse(matrix); }

}  // namespace Engine
