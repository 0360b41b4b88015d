#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/MulticastEvent.h"
#include "ecs/filters/FilterBase.h"
#include "ecs/storage/EntityData.h"

namespace Brolt::Ecs {

class FilterMap;

/// Owns one scene's entities, component pools and filters, and keeps the filters current.
/// Handles point at it, so it never moves. Its destructor runs no handler and no reset hook: call `Destroy` first.
class World {
public:
    /// One record for each entity slot ever used. Only the world writes them.
    DynamicArray<EntityData> entitiesData{EntityBufferSize};
    /// In order of creation: a filter's position is its `filterIdx`.
    std::vector<std::unique_ptr<FilterBase>> filters;
    /// Raised by `Destroy` while every entity is still alive.
    MulticastEvent OnDestroy;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Reuses the slot freed last, if there is one.
    Entity NewEntity();
    /// Does nothing for a stale handle.
    void DestroyEntity(Entity entity);
    bool IsEntityAlive(Entity entity) const;
    /// Raises `OnDestroy`, then destroys every entity that has a component.
    void Destroy();

    // Game code reaches these through `Entity`, which describes them.
    template <class T>
    T& AddComponent(Entity entity) {
        return Adopt(entity).AddComponent<T>();
    }
    template <class T>
    T& GetComponent(Entity entity) {
        return Adopt(entity).GetComponent<T>();
    }
    template <class T>
    bool HasComponent(Entity entity) const {
        return HasComponent(entity, ComponentPoolIdx<T>::PoolIdx());
    }
    template <class T>
    void RemoveComponent(Entity entity) {
        Adopt(entity).RemoveComponent<T>();
    }

    /// Throws std::out_of_range if the entity has no component of that type.
    void RemoveComponent(Entity entity, int removedComponentPoolIdx);
    void RemoveAllComponents(Entity entity);

    /// The pool slot of the entity's component of that type, or -1.
    int GetComponentIdx(Entity entity, int componentPoolIdx) const;
    /// Throws std::out_of_range if this world has no pool of that type.
    bool IsDataIgnored(int componentPoolIdx) const;

    template <class T>
    ComponentPool<T>& GetComponentPool() {
        return static_cast<ComponentPool<T>&>(GetOrMakePool(ComponentType::Of<T>()));
    }

    /// The world's one filter of type F, made on the first request. Entities that already match do not enter it.
    template <class F>
    F& GetFilter() {
        static_assert(IsFilter<F>, "F must be a Filter<...> or its Exclude<...>");
        const FilterFactory make = [](World& world, int filterIdx) {
            return std::unique_ptr<FilterBase>(new F(world, filterIdx));
        };
        return static_cast<F&>(GetFilter(typeid(F), make));
    }

private:
    friend class Entity;

    using FilterFactory = std::unique_ptr<FilterBase> (*)(World& world, int filterIdx);

    // Starting sizes; every container grows when it is full.
    static constexpr int ComponentBufferSize = 64;
    static constexpr int FilterBufferSize = 64;
    static constexpr int EntityBufferSize = 128;
    static constexpr int FreeEntityBufferSize = 64;
    static constexpr int ComponentPoolSize = 64;

    Entity Adopt(Entity entity) { return {entity.idx, entity.generationId, this}; }
    EntityData& RecordOf(Entity entity);
    const EntityData& RecordOf(Entity entity) const;

    void* GetOrAddComponent(Entity entity, ComponentType type);
    void* GetComponent(Entity entity, int poolIdx, const std::type_info& type);
    bool HasComponent(Entity entity, int poolIdx) const;

    IComponentPool& GetPool(int poolIdx) const;
    IComponentPool& GetOrMakePool(ComponentType type);

    FilterBase& GetFilter(const std::type_info& filterType, FilterFactory make);
    void UpdateFilters(Entity entity, const std::vector<FilterBase*>& candidates);

    DynamicArray<int> freeEntities{FreeEntityBufferSize};
    std::vector<std::unique_ptr<IComponentPool>> componentPools;  // by type index; null for types not used here
    std::unique_ptr<FilterMap> filterMap;
};

}  // namespace Brolt::Ecs
