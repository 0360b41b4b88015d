/*
 * Sets up the flag entity from its authored values and measures distances along its trail.
 */
#include "game/level/flag/FakeFlagComp.h"

#include <stdexcept>

#include "engine/scene/Transform.h"

namespace BroltGame::Components {

float FakeFlagComp::DistanceFromStart(const PathWalker& onTrail) const {
    return PathMath::GetSignedDistance(pointPositions, onTrail, PathMath::GetStartWalker(pointPositions));
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

void FakeFlagSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field.Required("meshFilter", meshFilter);
    field.Required("meshRenderer", meshRenderer);
    field.Required("startTransform", startTransform);
    field("length", length);
    field("width", width);
}

void FakeFlagSerialized::OnValidate() {
    // At 2.5 the mesh gets 5 rows, 0.5 being the step. Spacing is found by dividing by the rows
    // less one, so a flag needs at least two.
    if (length < Constants::MinFlagLength) throw std::invalid_argument("a flag's length must be at least 2.5");
    if (width <= 0) throw std::invalid_argument("a flag's width must be positive");
}

void FakeFlagSerialized::AddComponent(Entity entity, World&) {
    meshFilter->mesh = std::make_shared<Mesh>();
    meshFilter->mesh->MarkDynamic();

    // The component and the mesh filter share one mesh, so what FlagMeshSystem writes is what is
    // shown. sizeX and sizeZ stay 0, which makes the first BuildMesh lay out the grid.
    entity.AddComponent<FakeFlagComp>() = {.startTransform = startTransform,
                                           .mesh = meshFilter->mesh,
                                           .meshRenderer = meshRenderer,
                                           .length = length,
                                           .width = width};
    entity.AddComponent<FlagPhysicsComp>();
    entity.AddComponent<WaveEffectParamComp>() = WaveEffectParamComp::DefaultWaveEffect();
}

}  // namespace BroltGame::SerializedComponents
