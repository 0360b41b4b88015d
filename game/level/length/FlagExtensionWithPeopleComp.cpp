/*
 * Reads a piece's authored settings and puts them on its entity as a component. The texture goes
 * both onto the waiting mesh and into the component, from which the flag is later extended.
 */
#include "game/level/length/FlagExtensionWithPeopleComp.h"

#include "engine/render/Material.h"
#include "game/level/carriers/PlayerComp.h"

namespace BroltGame::SerializedComponents {

void FlagExtensionWithPeopleSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("characters", characters);
    field("length", length);
    field("texture", texture);
    field.Required("meshRenderer", meshRenderer);
    field("characterEntityTemplate", characterEntityTemplate);
}

void FlagExtensionWithPeopleSerialized::AddComponent(Entity entity, World&) {
    meshRenderer->OwnMaterial()->SetMainTexture(texture);
    // The template is only passed on here; the system's Prepare swaps the carriers.
    entity.AddComponent<FlagExtensionWithPeopleComp>() = {EntitiesOf(characters), length, texture,
                                                          characterEntityTemplate};
}

}  // namespace BroltGame::SerializedComponents
