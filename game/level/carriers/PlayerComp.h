#pragma once

#include <vector>

#include "game/shell/Namespaces.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Components {

/// The entity that carries the flag, for as long as it can be steered.
struct PlayerComp {
    std::vector<Entity> characterEntities;
};

/// The player among the colliders that entered a trigger, however many of them are its own; null when none is.
Entity FindPlayer(const TriggerEnteredEventComp& event);

/// The entities of bound objects.
std::vector<Entity> EntitiesOf(const std::vector<Ref<SceneObjectEntity>>& links);

}  // namespace BroltGame::Components

namespace BroltGame::SerializedComponents {

class PlayerSerialized final : public SerializedComponent {
public:
    std::vector<Ref<SceneObjectEntity>> characters;

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace BroltGame::SerializedComponents
