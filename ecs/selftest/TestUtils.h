#pragma once

#include <functional>
#include <vector>

#include "ecs/Entity.h"

namespace Brolt::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n);
/// `modifyEntity`, if there is one, gets each new entity before the list does.
void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity = {});

/// Destroys n of the entities and takes them off the list. Throws std::out_of_range if it runs out of them.
void DestroyRandomEntity(std::vector<Entity>& entities, int n);

}  // namespace Brolt::Ecs::Tests::TestUtils
