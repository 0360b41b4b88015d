#pragma once

#include <optional>
#include <utility>

#include "framework/Timer.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/tween/Easing.h"

namespace BroltPlugins::PeriodicMovement {

/// Slides an object from one local position to another and back, once in each round of the timer.
struct PeriodicTranslateComp {
    Vector3 startPos;
    Vector3 endPos;
    Timer timer;
    EasingFunction easingFunction = Easing::Linear;
};

/// Slides its object between a point ahead of its authored place and one behind it, starting at the first.
class PeriodicTranslateSerialized final : public SerializedComponent {
public:
    float duration = 1;
    EaseEnum easingFunction = EaseEnum::Linear;
    // Degrees by which the way is turned from the object's forward: to the right, and downwards.
    float angle = 0;
    float angle2 = 0;
    float distance1 = 1;
    float distance2 = 1;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;

    /// The two ends, in the object's own space.
    std::pair<Vector3, Vector3> GetPointLocalPoints() const;

private:
    PeriodicTranslateComp Way() const;

    /// Holds the mark still once the object moves.
    std::optional<PeriodicTranslateComp> bound;
};

}  // namespace BroltPlugins::PeriodicMovement
