/*
 * Records where a brush's bone rests when its entity is made, and later tints the brush's renderer
 * with the colour of the painter on the same entity.
 */
#include "game/level/painting/BrushSystem.h"

#include "game/level/painting/SimplePainterSystem.h"

namespace BroltGame {

void SerializedComponents::BrushSerialized::AddComponent(Entity entity, World& world) {
    t.boneInitPosition = t.boneTransform->Position();
    SerializedValue::AddComponent(entity, world);
}

void Systems::BrushSystem::Awake() {
    for (int i : *brushFilter)
        SimplePainterSystem::Tint(*brushFilter->Get1(i).brushRenderer, brushFilter->Get2(i).color);
}

}  // namespace BroltGame
