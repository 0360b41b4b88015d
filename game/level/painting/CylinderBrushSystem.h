/*
 * Declares the roller as a component, its scene binding and the system that drives it. The binding
 * holds the choice of materials, while the component keeps just what is needed at run time: the
 * bones, their resting places and the renderer.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/level/painting/PainterComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Components {

/// A roller.
struct CylinderBrushComp {
    std::vector<Ref<Transform>> bones;
    // One for each bone, in the same order; the bones return here when no flag is below.
    std::vector<Vector3> boneInitPositions;
    Ref<SkinnedMeshRenderer> brushRenderer;
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class CylinderBrushSerialized final : public SerializedComponent {
public:
    std::vector<Ref<Transform>> bones;
    Ref<SkinnedMeshRenderer> brushRenderer;
    /// Each roller takes one at random.
    std::vector<std::shared_ptr<Material>> brushMaterials;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Colours the rollers, and lets them ride up over the flag.
class CylinderBrushSystem final : public System {
public:
    // In units a second, for rising and sinking alike.
    static constexpr float BoneSpeed = 5;

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(cylinderBrushFilter); }

    Filter<CylinderBrushComp, PainterComp, TransformComp>* cylinderBrushFilter = nullptr;
    // Holds no layer until Awake sets it, so Update's raycasts depend on that.
    LayerMask flagMask = 0;
};

}  // namespace BroltGame::Systems
