#pragma once

#include <memory>

#include "ecs/Entity.h"
#include "scene/tween/TweenPose.h"

namespace Brolt::Tween {

/// One step of a timeline.
class Tween {
public:
    // Seconds on the clock of the timeline that holds it.
    float startTime = 0;
    float endTime = 0;

    virtual ~Tween() = default;

    /// Writes the step's channels for a progress from 0 to 1.
    virtual void Interpolate(TweenPose&, float /*normalizedTime*/) const {}
    /// Writes the pose in which the step ends, from which the next one is built.
    virtual void Predict(TweenPose&) const {}
    virtual void OnComplete(Entity) const {}
};

/// Shared, so that a step outlasts a completion that destroys its timeline.
using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Brolt::Tween
