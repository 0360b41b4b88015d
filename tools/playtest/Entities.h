#pragma once

#include <vector>

#include "ecs/World.h"

namespace Playtest {

/// A filter made in mid-game would start empty, so this looks at every entity.
template <class T>
std::vector<Brolt::Ecs::Entity> EntitiesWith(Brolt::Ecs::World& world) {
    std::vector<Brolt::Ecs::Entity> found;
    for (const Brolt::Ecs::EntityData& record : world.entitiesData) {
        const Brolt::Ecs::Entity entity(record.idx, record.generationId, &world);
        if (entity.HasComponent<T>()) found.push_back(entity);
    }
    return found;
}

}  // namespace Playtest
