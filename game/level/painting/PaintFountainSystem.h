/*
 * Declares the fountain's parts, its scene binding and the system that colours them. The system
 * matches fountains with a PainterComp on the same entity and reads the colour from there.
 */
#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/painting/PainterComp.h"

namespace BroltGame::Components {

struct PaintFountainComp {
    Ref<MeshRenderer> liquidRenderer;
    // These two may be left out.
    Ref<MeshRenderer> paintTankRenderer;
    Ref<MeshRenderer> drainRenderer;
    // Take the painter's colour as their start colour.
    std::vector<Ref<ParticleSystem>> paintParticles;
    // May be empty. After Awake they share one material, so a change to it shows on every sphere.
    std::vector<Ref<MeshRenderer>> splatSpheres;

    void Fields(FieldVisitor& field);
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class PaintFountainSerialized final : public SerializedValue<PaintFountainComp> {
public:
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Fills each fountain with its paint.
class PaintFountainSystem final : public System {
public:
    void Awake() override;

private:
    void Fields(Injector& fill) override { fill(paintFountainFilter); }

    // A fountain without a PainterComp has no row and stays uncoloured.
    Filter<PaintFountainComp, PainterComp>* paintFountainFilter = nullptr;
};

}  // namespace BroltGame::Systems
