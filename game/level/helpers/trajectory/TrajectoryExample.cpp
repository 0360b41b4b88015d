/*
 * Rebuilds the throw in each frame from the two end transforms, so that moving them shows at once,
 * then draws its path and places both balls on it.
 */
#include "game/level/helpers/trajectory/TrajectoryExample.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/debug/BrxDebug.h"
#include "game/level/helpers/trajectory/Trajectory.h"

namespace BroltPlugins::Trajectory {

void TrajectoryExample::Fields(FieldVisitor& field) {
    field.Required("startTransform", startTransform);
    field.Required("endTransform", endTransform);
    field.Required("ballTransform", ballTransform);
    field.Required("thrownBallTransform", thrownBallTransform);
    field("horizontalSpeed", horizontalSpeed);
    field("gravity", gravity);
    field("time", time);
    field("throwTimer", throwTimer);
}

void TrajectoryExample::Update() {
    constexpr int Samples = 30;

    // The speed must stay above 0, or the constructor throws.
    const Trajectory trajectory(startTransform->Position(), endTransform->Position(), horizontalSpeed, gravity);
    std::array<Vector3, Samples> path;
    // Dividing by 29 puts the last of the 30 samples at exactly 1, the end of the throw.
    for (int i = 0; i < Samples; ++i) path[i] = trajectory.SamplePosNormalizedTime(i / (Samples - 1.0f));
    BrxDebug::DrawPath(path, Colors::Green);

    // SamplePos clamps, so a time beyond the duration leaves this ball at the end.
    ballTransform->SetPosition(trajectory.SamplePos(time));
    throwTimer = Repeat(throwTimer + Time::DeltaTime(), trajectory.duration);
    thrownBallTransform->SetPosition(trajectory.SamplePos(throwTimer));
}

}  // namespace BroltPlugins::Trajectory
