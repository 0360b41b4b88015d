/*
 * Builds lists of entities for tests and destroys random picks from them, so that a list keeps
 * naming the entities that are left.
 */
#include "ecs/selftest/TestUtils.h"

#include "ecs/World.h"
#include "engine/math/Random.h"

namespace Brolt::Ecs::Tests::TestUtils {

std::vector<Entity> NewEntities(World& world, int n) {
    std::vector<Entity> entities;
    AddNewEntities(world, entities, n);
    return entities;
}

void AddNewEntities(World& world, std::vector<Entity>& entities, int n,
                    const std::function<void(Entity)>& modifyEntity) {
    for (int i = 0; i < n; ++i) {
        const Entity entity = world.NewEntity();
        if (modifyEntity) modifyEntity(entity);
        entities.push_back(entity);
    }
}

void DestroyRandomEntity(std::vector<Entity>& entities, int n) {
    for (int i = 0; i < n; ++i) {
        const int position = Engine::Random::Shared().Range(0, static_cast<int>(entities.size()));
        // `Destroy` comes before `erase`, which moves the later entries down and would leave
        // `position` naming another entity, or none.
        entities.at(position).Destroy();
        entities.erase(entities.begin() + position);
    }
}

}  // namespace Brolt::Ecs::Tests::TestUtils
