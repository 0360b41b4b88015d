#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

/// A place on a spline, in world space.
struct SplineSample {
    Vector3 position;
    Vector3 forward = Axis::Forward;
    /// The spline object's up: on a slope it is not at right angles to `forward`.
    Vector3 up = Axis::Up;
    double percent = 0;

    Quaternion Rotation() const { return Quaternion::LookRotation(forward, up); }
    Vector3 Right() const { return Rotation() * Axis::Right; }
};

}  // namespace Engine
