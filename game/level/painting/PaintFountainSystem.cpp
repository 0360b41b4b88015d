/*
 * Gives a fountain its painter's colour, in its renderers, its particles and its splat spheres.
 * This happens once, in Awake, so a later change to the painter's colour doesn't reach the
 * fountain.
 */
#include "game/level/painting/PaintFountainSystem.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "game/level/painting/SimplePainterSystem.h"

namespace BroltGame {

void Components::PaintFountainComp::Fields(FieldVisitor& field) {
    field.Required("liquidRenderer", liquidRenderer);
    field("paintTankRenderer", paintTankRenderer);
    field("drainRenderer", drainRenderer);
    field("paintParticles", paintParticles);
    field("splatSpheres", splatSpheres);
}

void SerializedComponents::PaintFountainSerialized::OnDrawGizmos() {
    Gizmos::DrawSphere(GetTransform().Position(), 0.25f, Colors::Green);
}

void Systems::PaintFountainSystem::Awake() {
    for (int i : *paintFountainFilter) {
        const PaintFountainComp& fountain = paintFountainFilter->Get1(i);
        const Color color = paintFountainFilter->Get2(i).color;

        for (const Ref<MeshRenderer>& part :
             {fountain.liquidRenderer, fountain.drainRenderer, fountain.paintTankRenderer}) {
            // The tank and the drain may be null, so each part is checked before it is
            // dereferenced.
            if (part) SimplePainterSystem::Tint(*part, color);
        }
        for (const Ref<ParticleSystem>& particles : fountain.paintParticles) particles->startColor = color;

        // Calling front() on an empty list would be undefined.
        if (fountain.splatSpheres.empty()) continue;
        // The first sphere's material is coloured once and then given to all of them, so the
        // spheres share one material instead of holding one each.
        const std::shared_ptr<Material> splat = fountain.splatSpheres.front()->OwnMaterial();
        splat->SetColor("_BaseColor", color);
        for (const Ref<MeshRenderer>& sphere : fountain.splatSpheres) sphere->SetSharedMaterial(splat);
    }
}

}  // namespace BroltGame
