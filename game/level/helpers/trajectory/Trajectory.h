#pragma once

#include "engine/math/Vector.h"
#include "game/shell/Namespaces.h"

namespace BroltPlugins::Trajectory {

/// A throw from one point to another at an even speed over the ground. Gravity is positive downwards.
struct Trajectory {
    Vector3 startPos;
    Vector3 groundStartPos;
    Vector3 groundEndPos;
    float duration;
    float initYVelocity;
    float gravity;

    /// Throws std::invalid_argument unless the speed is above 0.
    Trajectory(Vector3 startPos, Vector3 endPos, float horizontalSpeed, float gravity);

    /// Before the throw it gives the start, and after it the end.
    Vector3 SamplePos(float time) const;
    Vector3 SamplePosNormalizedTime(float nTime) const { return SamplePos(duration * nTime); }
};

namespace TrajectoryMath {

/// In x and z only.
float GroundDistance(Vector3 p1, Vector3 p2);
/// 0 for a throw that takes no time.
float PredictInitYVel(float startY, float endY, float gravity, float duration);
float PredictYPos(float startY, float initSpeed, float gravity, float t);

}  // namespace TrajectoryMath
}  // namespace BroltPlugins::Trajectory
