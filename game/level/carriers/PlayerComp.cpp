/*
 * Turns a player's scene links into entities when its component is added, and finds the player
 * entity among the colliders that entered a trigger.
 */
#include "game/level/carriers/PlayerComp.h"

#include "engine/physics/Collider.h"

namespace BroltGame::Components {

Entity FindPlayer(const TriggerEnteredEventComp& event) {
    for (const Ref<Collider>& collider : event.colliders) {
        const Entity entity = SceneObjectEntity::FindEntity(collider.Get());
        if (!entity.IsNull() && entity.HasComponent<PlayerComp>()) return entity;
    }
    return Entity::Null;
}

std::vector<Entity> EntitiesOf(const std::vector<Ref<SceneObjectEntity>>& links) {
    std::vector<Entity> entities;
    // Order and duplicates carry over. Every link must be set by now, because it is dereferenced
    // here.
    for (const Ref<SceneObjectEntity>& link : links) entities.push_back(link->entity);
    return entities;
}

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

void PlayerSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("characters", characters);
}

void PlayerSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<PlayerComp>() = {EntitiesOf(characters)};
}

}  // namespace BroltGame::SerializedComponents
