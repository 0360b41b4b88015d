#pragma once

#include "engine/scene/Transform.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// A blade that has not cut yet.
struct CutterComp {
    float width = 0;
    /// The stretch of the track on which the player's flag is in danger.
    double splineMinPos = 0;
    double splineMaxPos = 0;
};

/// The blade is here, and not at the cutter's own position.
struct CutterTransformComp {
    Ref<Transform> transform;
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class CutterSerialized final : public SerializedComponent {
public:
    float width = 1;
    bool useTransform = false;
    Ref<Transform> cutterTransform;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents
