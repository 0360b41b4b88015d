/*
 * Sets up rollers and moves their bones as the flag passes beneath. AddComponent picks a material
 * and records where the bones rest, Awake tints the renderer and builds the flag's layer mask, and
 * Update raises or lowers each bone by a raycast.
 */
#include "game/level/painting/CylinderBrushSystem.h"

#include "ecs/DTime.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/painting/SimplePainterSystem.h"
#include "game/shell/constants/PhysicsLayers.h"

namespace BroltGame::SerializedComponents {

void CylinderBrushSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("bones", bones);
    field.Required("brushRenderer", brushRenderer);
    field.Required("brushMaterials", brushMaterials);
}

void CylinderBrushSerialized::AddComponent(Entity entity, World&) {
    const int pick = Random::Shared().Range(0, static_cast<int>(brushMaterials.size()));
    // The list must hold at least one material, since at() throws on an empty one.
    brushRenderer->SetSharedMaterial(brushMaterials.at(pick));

    CylinderBrushComp& brush = entity.AddComponent<CylinderBrushComp>() = {bones, {}, brushRenderer};
    // Filled in the order of bones, as Update pairs the two lists by index.
    for (const Ref<Transform>& bone : bones) brush.boneInitPositions.push_back(bone->Position());
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

void CylinderBrushSystem::Awake() {
    flagMask = Layers::Mask({PhysicsLayers::Flag});
    for (int i : *cylinderBrushFilter) {
        SimplePainterSystem::Tint(*cylinderBrushFilter->Get1(i).brushRenderer, cylinderBrushFilter->Get2(i).color);
    }
}

void CylinderBrushSystem::Update() {
    constexpr Vector3 RayOffset{0, 3, 0};
    constexpr float RayLength = 10;
    constexpr Vector3 Lift{0, 1.25f, 0};

    for (int i : *cylinderBrushFilter) {
        const CylinderBrushComp& brush = cylinderBrushFilter->Get1(i);
        for (std::size_t b = 0; b < brush.bones.size(); ++b) {
            Vector3 target = brush.boneInitPositions[b];
            // The ray starts 3 above the resting place and reaches 7 below it. It is cast from
            // there and not from the bone, so a raised bone doesn't change the result.
            if (Physics::Raycast({target + RayOffset, Axis::Down}, RayLength, flagMask)) target += Lift;
            // At 5 units a second the full lift of 1.25 takes a quarter of a second, and the same
            // to sink back.
            TransformExtensions::BrxMoveTowards(*brush.bones[b], target, BoneSpeed * DTime::deltaTime);
        }
    }
}

}  // namespace BroltGame::Systems
