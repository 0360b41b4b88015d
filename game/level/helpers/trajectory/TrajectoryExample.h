#pragma once

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltPlugins::Trajectory {

/// Shows a throw: its path, one ball held at `time`, and another that is thrown again and again.
class TrajectoryExample final : public Behaviour {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    Ref<Transform> ballTransform;
    Ref<Transform> thrownBallTransform;
    float horizontalSpeed = 5;
    float gravity = 9.8f;
    float time = 0;
    float throwTimer = 0;

    void Fields(FieldVisitor& field) override;
    void Update() override;
};

}  // namespace BroltPlugins::Trajectory
