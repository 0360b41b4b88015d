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

void JumpGoalSerialized::SnapToEnd() {
    constexpr float Margin = 0.1f;

    const SplinePositionComp end{SplinePositionSerialized::GetClosestSpline(GetTransform().Position()), 1};
    const SplineSample sample = end.spline->Evaluate(end.Behind(Margin));
    GetTransform().SetPositionAndRotation(sample.position + sample.up * Margin,
                                          Quaternion::LookRotation({sample.forward.x, 0, sample.forward.z}));
}

}  // namespace BroltGame::SerializedComponents
