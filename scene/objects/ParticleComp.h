#pragma once

#include <vector>

#include "scene/binding/SerializedComponent.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// The particle systems of one effect, driven together.
struct ParticleComp {
    std::vector<Ref<ParticleSystem>> particles;

    void Fields(FieldVisitor& field);

    void SetStartColor(Color startColor) const;
    void SetEmit(bool emit) const;
    /// From each system.
    void Emit(int n) const;
};

}  // namespace Components

namespace SerializedComponents {

class ParticleSerialized final : public SerializedValue<ParticleComp> {};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
