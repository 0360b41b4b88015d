/*
 * Passes one colour, emission switch or burst on to each particle system in the list.
 */
#include "scene/objects/ParticleComp.h"

#include "engine/particles/ParticleSystem.h"

namespace Brolt::BroltEcsSceneIntegration::Components {

void ParticleComp::Fields(FieldVisitor& field) { field("particles", particles); }

// Const, as it changes the systems referred to and not the list.
void ParticleComp::SetStartColor(Color startColor) const {
    for (const Ref<ParticleSystem>& system : particles) system->startColor = startColor;
}

void ParticleComp::SetEmit(bool emit) const {
    for (const Ref<ParticleSystem>& system : particles) system->emitting = emit;
}

void ParticleComp::Emit(int n) const {
    // The count is not shared out: with three systems, 10 asks for 30 particles.
    for (const Ref<ParticleSystem>& system : particles) system->Emit(n);
}

}  // namespace Brolt::BroltEcsSceneIntegration::Components
