/*
 * Keeps each entity as a record in a numbered slot: a component mask, the pool slots of its
 * components and the filters it is in. Adding a component takes a pool slot, updates the record
 * and then offers the entity to the filters that include the type; removing one reverses this and
 * offers it to those that exclude the type. Destroying strips the components, changes the
 * generation so that old handles no longer match, and queues the slot for `NewEntity`. Pools and
 * filters are made on first request.
 */
#include "ecs/World.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "ecs/filters/FilterMap.h"

// Hooks are foreign code that may throw or make entities. So no reference to a record is kept across a call that runs
// one, and a component leaves its record before its reset hook runs: no slot can be given back twice.

namespace Brolt::Ecs {
namespace {

/// Wraps from the largest int to the smallest.
int NextGeneration(int generationId) { return static_cast<int>(static_cast<unsigned>(generationId) + 1); }

// Shifts rather than swaps, to keep the order of the rest: from A, B, C it returns A and leaves B,
// C.
ComponentIdx TakeFirst(DynamicArray<ComponentIdx>& components) {
    const ComponentIdx first = components[0];
    std::shift_left(components.begin(), components.end(), 1);
    components.RemoveLast();
    return first;
}

}  // namespace

World::World() : componentPools(ComponentPoolSize), filterMap(std::make_unique<FilterMap>()) {}

World::~World() = default;

Entity World::NewEntity() {
    if (freeEntities.numberOfItems > 0) {
        // The generation was already raised when the slot was freed: after handle (5, 1) is
        // destroyed, the slot comes back as (5, 2).
        const EntityData& record = entitiesData[freeEntities[--freeEntities.numberOfItems]];
        return {record.idx, record.generationId, this};
    }

    const int idx = entitiesData.numberOfItems;
    EntityData& record = entitiesData.Add();
    record.idx = idx;
    record.components = DynamicArray<ComponentIdx>(ComponentBufferSize);
    record.filterIdxList = DynamicArray<int>(FilterBufferSize);
    return {idx, record.generationId, this};
}

void World::DestroyEntity(Entity entity) {
    if (!IsEntityAlive(entity)) return;
    // The entity still counts as alive while its reset hooks run. If one of them destroys it,
    // going on would queue the slot twice and hand it to two new entities.
    RemoveAllComponents(entity);
    if (!IsEntityAlive(entity)) return;  // a reset hook has destroyed it meanwhile

    RecordOf(entity).generationId = NextGeneration(entity.generationId);
    freeEntities.Add() = entity.idx;
}

bool World::IsEntityAlive(Entity entity) const { return RecordOf(entity).generationId == entity.generationId; }

void World::Destroy() {
    OnDestroy.Raise();
    // The count is read at each step because a reset hook may append records, which are then
    // reached too.
    for (int i = 0; i < entitiesData.numberOfItems; ++i) {
        const EntityData& record = entitiesData[i];
        if (record.components.numberOfItems > 0) DestroyEntity({record.idx, record.generationId, this});
    }
}

void World::RemoveComponent(Entity entity, int removedComponentPoolIdx) {
    EntityData& record = RecordOf(entity);
    IComponentPool& pool = GetPool(removedComponentPoolIdx);
    const int position = record.FindComponent(removedComponentPoolIdx);
    // Read before the swap below, which puts another component at this position.
    const int slot = record.components[position].idx;

    record.componentMask.ClearBit(removedComponentPoolIdx);
    record.components.RemoveAtWithSwap(position);
    pool.RecycleComp(slot);
    // Losing a type can make the entity match filters that exclude it, so those are the candidates
    // to join.
    UpdateFilters(entity, filterMap->GetFiltersExcluded(removedComponentPoolIdx));
}

void World::RemoveAllComponents(Entity entity) {
    EntityData& record = RecordOf(entity);
    // The entity leaves all its filters at once. Removing types one by one could make it join a
    // filter that excludes B when B goes, only to leave again when its last included type goes.
    // With no components it matches no filter, as each includes at least one type.
    for (int filterIdx : record.filterIdxList) filters[filterIdx]->OnRemoveEntity(entity);
    record.filterIdxList.numberOfItems = 0;
    record.componentMask.ClearAll();

    // The record is looked up anew each time, since a hook that makes entities can move the
    // records' storage.
    while (RecordOf(entity).components.numberOfItems > 0) {
        const ComponentIdx component = TakeFirst(RecordOf(entity).components);
        GetPool(component.poolIdx).RecycleComp(component.idx);
    }
}

int World::GetComponentIdx(Entity entity, int componentPoolIdx) const {
    const EntityData& record = RecordOf(entity);
    const int position = record.FindComponent(componentPoolIdx);
    return position < 0 ? -1 : record.components[position].idx;
}

bool World::IsDataIgnored(int componentPoolIdx) const { return GetPool(componentPoolIdx).IsDataIgnored(); }

EntityData& World::RecordOf(Entity entity) {
    CheckIndex(entity.idx, entitiesData.numberOfItems);
    return entitiesData[entity.idx];
}

const EntityData& World::RecordOf(Entity entity) const {
    CheckIndex(entity.idx, entitiesData.numberOfItems);
    return entitiesData[entity.idx];
}

void* World::GetOrAddComponent(Entity entity, ComponentType type) {
    int slot = GetComponentIdx(entity, type.poolIdx);
    // Pools are held by pointer, so this reference survives growth of the pool list, even if a
    // create hook causes it.
    IComponentPool& pool = GetOrMakePool(type);
    if (slot < 0) {
        slot = pool.NewComponent();
        // Fetched only after the pool has made the slot. If a create hook throws there, the mask
        // and the list are still unchanged.
        EntityData& record = RecordOf(entity);
        record.componentMask.SetBit(type.poolIdx);
        record.components.Add() = {type.poolIdx, slot};
        UpdateFilters(entity, filterMap->GetFiltersIncluded(type.poolIdx));
    }
    // Slots stay fixed while pool storage may move, so the address is worked out last.
    return pool.ComponentAddress(slot);
}

void* World::GetComponent(Entity entity, int poolIdx, const std::type_info& type) {
    const int slot = GetComponentIdx(entity, poolIdx);
    if (slot < 0) throw std::out_of_range(entity.ToString() + " has no component " + type.name());
    return GetPool(poolIdx).ComponentAddress(slot);
}

bool World::HasComponent(Entity entity, int poolIdx) const { return RecordOf(entity).componentMask.IsSet(poolIdx); }

IComponentPool& World::GetPool(int poolIdx) const {
    if (poolIdx < 0 || poolIdx >= std::ssize(componentPools) || !componentPools[poolIdx]) {
        throw std::out_of_range("The world has no pool of component type " + std::to_string(poolIdx));
    }
    return *componentPools[poolIdx];
}

IComponentPool& World::GetOrMakePool(ComponentType type) {
    // With 64 entries, type index 70 grows the list to 71 and leaves 64 to 69 null until those
    // types are used.
    if (type.poolIdx >= std::ssize(componentPools)) componentPools.resize(type.poolIdx + 1);
    std::unique_ptr<IComponentPool>& pool = componentPools[type.poolIdx];
    if (!pool) pool = type.makePool();
    return *pool;
}

FilterBase& World::GetFilter(const std::type_info& filterType, FilterFactory make) {
    if (FilterBase* existing = filterMap->GetFilterByType(filterType)) return *existing;

    // The size is read before the list grows, so it is the new filter's own position: the fourth
    // filter gets 3.
    FilterBase& filter = *filters.emplace_back(make(*this, static_cast<int>(filters.size())));
    filterMap->AddFilter(filter);
    return filter;
}

/// After a change of the entity's mask: it leaves the filters that no longer match, then joins the candidates that do.
void World::UpdateFilters(Entity entity, const std::vector<FilterBase*>& candidates) {
    EntityData& record = RecordOf(entity);
    // Goes backwards because removal moves the last entry into the hole. With filters 4, 7, 9,
    // dropping 7 moves 9 to its place, and 9 has already been checked.
    for (int i = record.filterIdxList.numberOfItems - 1; i >= 0; --i) {
        FilterBase& filter = *filters[record.filterIdxList[i]];
        if (filter.IsEntityCompatible(record.componentMask)) continue;
        filter.OnRemoveEntity(entity);
        record.filterIdxList.RemoveAtWithSwap(i);
    }
    for (FilterBase* filter : candidates) {
        // Skipping filters that already hold the entity keeps it from getting a second row.
        if (record.IsHeldBy(filter->filterIdx) || !filter->IsEntityCompatible(record.componentMask)) continue;
        record.filterIdxList.Add() = filter->filterIdx;
        filter->OnAddEntity(entity);
    }
}

}  // namespace Brolt::Ecs
