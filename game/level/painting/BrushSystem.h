/*
 * Declares a brush, its scene binding and the system that colours it once at the start. The colour
 * comes from the PainterComp beside it.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/level/painting/PainterComp.h"

namespace BroltGame::Components {

struct BrushComp {
    // Not a serialized field: AddComponent fills it from the bone's position.
    Vector3 boneInitPosition;
    Ref<Transform> boneTransform;
    Ref<SkinnedMeshRenderer> brushRenderer;

    void Fields(FieldVisitor& field) {
        // Required, because AddComponent reads the bone without a null check, as Awake does the
        // renderer.
        field.Required("boneTransform", boneTransform);
        field.Required("brushRenderer", brushRenderer);
    }
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class BrushSerialized final : public SerializedValue<BrushComp> {
public:
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Dips each brush in its paint.
class BrushSystem final : public System {
public:
    void Awake() override;

private:
    void Fields(Injector& fill) override { fill(brushFilter); }

    // A brush without a PainterComp has no row here and keeps its own colour.
    Filter<BrushComp, PainterComp>* brushFilter = nullptr;
};

}  // namespace BroltGame::Systems
