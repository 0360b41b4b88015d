#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::Components {

/// A splash, which takes its painter's colour.
struct PaintEffectComp {
    std::vector<Ref<ParticleSystem>> particleSystems;

    void Fields(FieldVisitor& field) { field("particleSystems", particleSystems); }
};

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class PaintEffectSerialized final : public SerializedValue<PaintEffectComp> {};

}  // namespace BroltGame::SerializedComponents
