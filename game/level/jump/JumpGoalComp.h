#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// The edge from which the carriers jump, along the object's forward direction.
struct JumpGoalComp {
    /// The camera's last pose.
    Ref<Transform> cameraTransform;
    Ref<Transform> finishTextTransform;
    /// Inactive until the goal is reached.
    std::vector<Ref<SceneObject>> confetties;
    Ref<Transform> lightEffectTransform;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class JumpGoalSerialized final : public SerializedValue<JumpGoalComp> {
public:
    /// Stands the goal level, even at the end of a slope, because the flag hangs straight down from it.
    void OnValidate() override;

    /// For authoring: stands the goal, level, on the end of the nearest track.
    void SnapToEnd();
};

}  // namespace BroltGame::SerializedComponents
