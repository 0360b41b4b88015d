/*
 * Splits a throw into an even motion over the ground and a parabola in height. The constructor
 * gets the duration from the ground distance, and from that the upward speed that meets the end
 * height in time.
 */
#include "game/level/helpers/trajectory/Trajectory.h"

#include <stdexcept>

namespace BroltPlugins::Trajectory {
namespace {

Vector3 OnGround(Vector3 point) { return {point.x, 0, point.z}; }

}  // namespace

Trajectory::Trajectory(Vector3 startPos, Vector3 endPos, float horizontalSpeed, float gravity)
    : startPos(startPos), groundStartPos(OnGround(startPos)), groundEndPos(OnGround(endPos)), gravity(gravity) {
    // Written as a negation to refuse NaN too, for which every comparison is false.
    if (!(horizontalSpeed > 0)) throw std::invalid_argument("a throw needs a speed above 0");
    duration = TrajectoryMath::GroundDistance(startPos, endPos) / horizontalSpeed;
    initYVelocity = TrajectoryMath::PredictInitYVel(startPos.y, endPos.y, gravity, duration);
}

Vector3 Trajectory::SamplePos(float time) const {
    // Without ground distance the duration is 0, and the division below needs more.
    if (duration <= 0) return startPos;
    time = std::clamp(time, 0.0f, duration);
    const float height = TrajectoryMath::PredictYPos(startPos.y, initYVelocity, gravity, time);
    return Lerp(groundStartPos, groundEndPos, time / duration) + Axis::Up * height;
}

float TrajectoryMath::GroundDistance(Vector3 p1, Vector3 p2) { return Distance(OnGround(p1), OnGround(p2)); }

float TrajectoryMath::PredictInitYVel(float startY, float endY, float gravity, float duration) {
    // From 0 to 0 in 2 seconds under gravity 10 this gives 10; PredictYPos then yields 5 after one
    // second and 0 after two.
    return duration > 0 ? (endY - startY) / duration + gravity * 0.5f * duration : 0;
}

float TrajectoryMath::PredictYPos(float startY, float initSpeed, float gravity, float t) {
    return initSpeed * t + startY - 0.5f * gravity * t * t;
}

}  // namespace BroltPlugins::Trajectory
