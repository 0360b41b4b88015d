/*
 * Binds the goal's scene references and keeps the goal upright in the scene. Validation and
 * snapping both reduce a direction to its heading before they build the rotation, so a sloping
 * track can turn the goal without tilting it.
 */
#include "game/level/jump/JumpGoalComp.h"

#include "game/level/track/SplinePositionComp.h"

namespace BroltGame::Components {

void JumpGoalComp::Fields(FieldVisitor& field) {
    field.Required("cameraTransform", cameraTransform);
    field.Required("finishTextTransform", finishTextTransform);
    field("confetties", confetties);
    field.Required("lightEffectTransform", lightEffectTransform);
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {
namespace {

// Dropping y leaves the heading: (0.6, -0.8, 0) becomes (0.6, 0, 0).
Quaternion LevelAlong(Vector3 forward) { return Quaternion::LookRotation({forward.x, 0, forward.z}); }

}  // namespace

void JumpGoalSerialized::OnValidate() { GetTransform().SetRotation(LevelAlong(GetTransform().Forward())); }

void JumpGoalSerialized::SnapToEnd() {
    constexpr float Margin = 0.1f;

    const SplinePositionComp end{SplinePositionSerialized::GetClosestSpline(GetTransform().Position()), 1};
    const SplineSample sample = end.spline->Evaluate(end.Behind(Margin));
    // The lift follows the track's own up, while the rotation is levelled.
    GetTransform().SetPositionAndRotation(sample.position + sample.up * Margin, LevelAlong(sample.forward));
}

}  // namespace BroltGame::SerializedComponents
