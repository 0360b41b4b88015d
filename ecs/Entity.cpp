/*
 * Forwards a handle's calls to its world. The typed templates arrive here through untyped private
 * methods, and `RequireWorld` turns a null handle into an exception.
 */
#include "ecs/Entity.h"

#include <stdexcept>
#include <utility>

#include "ecs/DebugNameComp.h"
#include "ecs/World.h"

namespace Brolt::Ecs {

bool Entity::IsAlive() const { return world && world->IsEntityAlive(*this); }

void Entity::Destroy() const { RequireWorld().DestroyEntity(*this); }

void Entity::RemoveAllComponents() const { RequireWorld().RemoveAllComponents(*this); }

void Entity::SetName(std::string name) const {
    AddComponent<BroltEcsSceneIntegration::DebugNameComp>().name = std::move(name);
}

int Entity::GetHashCode() const {
    constexpr unsigned Spread = 397;
    // Multiplied as unsigned because overflow of a signed int is undefined. Slot 2 with generation
    // 1 gives 794 ^ 1 = 795.
    return static_cast<int>(static_cast<unsigned>(idx) * Spread) ^ generationId;
}

std::string Entity::ToString() const { return "Entity " + std::to_string(idx) + ", " + std::to_string(generationId); }

World& Entity::RequireWorld() const {
    if (!world) throw std::logic_error("A null entity was used");
    return *world;
}

void* Entity::GetOrAdd(ComponentType type) const { return RequireWorld().GetOrAddComponent(*this, type); }

void* Entity::Get(int poolIdx, const std::type_info& type) const {
    return RequireWorld().GetComponent(*this, poolIdx, type);
}

bool Entity::Has(int poolIdx) const { return RequireWorld().HasComponent(*this, poolIdx); }

void Entity::Remove(int poolIdx) const {
    // The world's own removal throws for a missing component. `Has` also rejects a null handle
    // before `world` is dereferenced.
    if (Has(poolIdx)) world->RemoveComponent(*this, poolIdx);
}

}  // namespace Brolt::Ecs
