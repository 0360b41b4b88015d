#pragma once

#include <optional>

#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/tween/Easing.h"

namespace BroltPlugins::PeriodicMovement {

/// Swings an object out from a local rotation and back, once in each round of the timer.
struct PeriodicRotateComp {
    Quaternion startRotation;
    Vector3 deltaRotation;  ///< Euler angles in degrees, about the parent's axes.
    Timer timer;
    EasingFunction easingFunction = Easing::Linear;
};

class PeriodicRotationSerialized final : public SerializedComponent {
public:
    Vector3 deltaRotation;
    EaseEnum easingFunction = EaseEnum::Linear;
    float duration = 1;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;

private:
    /// Holds the mark still once the object swings.
    std::optional<Quaternion> boundRotation;
};

}  // namespace BroltPlugins::PeriodicMovement
