/*
 * Works out the two ends of a prop's slide from its authored angles and distances, hands them to
 * the periodic system and draws the line between them. The ends go from the object's own space to
 * its parent's, since the system sets local positions.
 */
#include "game/level/periodic/PeriodicTranslate.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace BroltPlugins::PeriodicMovement {

void PeriodicTranslateSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("duration", duration);
    field("easingFunction", easingFunction);
    field("angle", angle);
    field("angle2", angle2);
    field("distance1", distance1);
    field("distance2", distance2);
}

void PeriodicTranslateSerialized::AddComponent(Entity entity, World&) {
    // Kept from before the object moves, because Way reads the present transform and would later
    // give shifted ends.
    bound = Way();
    entity.AddComponent<PeriodicTranslateComp>() = *bound;
}

void PeriodicTranslateSerialized::OnDrawGizmos() {
    const PeriodicTranslateComp way = bound.value_or(Way());
    const Ref<Transform> parent = GetTransform().Parent();
    // Without a parent, local positions are already world positions.
    const auto inWorld = [&](Vector3 point) { return parent ? parent->TransformPoint(point) : point; };
    Gizmos::DrawLine(inWorld(way.startPos), inWorld(way.endPos), Colors::Green);
}

std::pair<Vector3, Vector3> PeriodicTranslateSerialized::GetPointLocalPoints() const {
    // Of length 1, so the distances count in full: with both angles 0, distances 3 and 2 give ends
    // 3 ahead and 2 behind.
    const Vector3 direction = Normalized(Quaternion::Euler(angle2, angle, 0) * Axis::Forward);
    return {direction * distance1, -direction * distance2};
}

PeriodicTranslateComp PeriodicTranslateSerialized::Way() const {
    const Transform& transform = GetTransform();
    // The object's own scale is included, so at a scale of 2 a distance of 3 becomes 6 in the
    // parent's space.
    const Matrix4x4 toParent = TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    const auto [ahead, behind] = GetPointLocalPoints();
    return {MultiplyPoint(toParent, ahead), MultiplyPoint(toParent, behind), Timer(duration),
            Easing::GetEasingFunction(easingFunction)};
}

}  // namespace BroltPlugins::PeriodicMovement
