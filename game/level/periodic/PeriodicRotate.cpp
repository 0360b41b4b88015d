/*
 * Turns the authored swing into a component for the periodic system, and draws the swing as a fan
 * of spokes. Both start from the local rotation that the object has when it is bound, and both
 * apply the swing in the parent's axes.
 */
#include "game/level/periodic/PeriodicRotate.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace BroltPlugins::PeriodicMovement {

void PeriodicRotationSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("deltaRotation", deltaRotation);
    field("easingFunction", easingFunction);
    field("duration", duration);
}

void PeriodicRotationSerialized::AddComponent(Entity entity, World&) {
    // Taken before the system moves the object; the gizmo would otherwise turn along with the
    // swing.
    boundRotation = GetTransform().LocalRotation();
    entity.AddComponent<PeriodicRotateComp>() = {*boundRotation, deltaRotation, Timer(duration),
                                                 Easing::GetEasingFunction(easingFunction)};
}

void PeriodicRotationSerialized::OnDrawGizmos() {
    constexpr float DegreesPerSpoke = 5;
    constexpr int MinSpokes = 3;

    const Transform& transform = GetTransform();
    const Quaternion parentRotation = transform.Parent() ? transform.Parent()->Rotation() : Quaternion{};
    const Vector3 restForward = boundRotation.value_or(transform.LocalRotation()) * Axis::Forward;
    // One spoke for every 5 degrees, but at least 3: a swing of 90 gives 18, and one of 10 gives
    // 2, raised to 3.
    const int spokes = std::max(TruncateToInt(Magnitude(deltaRotation) / DegreesPerSpoke), MinSpokes);
    const auto tip = [&](int spoke) {
        // The cast keeps the share from being a whole-number division, which would give 0 for all
        // but the last spoke.
        const Quaternion swing = Quaternion::Euler(deltaRotation * (static_cast<float>(spoke) / spokes));
        return transform.Position() + parentRotation * swing * restForward;
    };

    // Runs up to and including the last spoke, so that the fan reaches the full swing.
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        Gizmos::DrawLine(transform.Position(), tip(spoke), Colors::Green);
        if (spoke > 0) Gizmos::DrawLine(tip(spoke - 1), tip(spoke), Colors::Green);
    }
}

}  // namespace BroltPlugins::PeriodicMovement
