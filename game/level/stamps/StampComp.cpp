/*
 * Reads a printing station's settings and puts them on its entity, with a stamp material of its
 * own.
 */
#include "game/level/stamps/StampComp.h"

namespace BroltGame::Components {

// The head's two positions and the input lane are left out because StampSystem works them out in
// its Awake.
void StampComp::Fields(FieldVisitor& field) {
    field("color", color);
    field.Required("sprite", sprite);
    field.Required("stampMaterial", stampMaterial);
    field.Required("stampTransform", stampTransform);
    field.Required("stampImage", stampImage);
    field.Required("stampBackgroundImage", stampBackgroundImage);
    field("darkBackground", darkBackground);
    field.Required("smokeEffectEntityTemplate", smokeEffectEntityTemplate);
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

void StampSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    stampComp.Fields(field);
}

void StampSerialized::AddComponent(Entity entity, World&) {
    // The copy must come first, so that the component takes the new material and not the one
    // shared with others.
    stampComp.stampMaterial = stampComp.stampMaterial->Copy();
    entity.AddComponent<StampComp>() = stampComp;
}

}  // namespace BroltGame::SerializedComponents
