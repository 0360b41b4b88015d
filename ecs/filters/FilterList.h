#pragma once

#include <tuple>

#include "ecs/World.h"
#include "ecs/filters/EntityRows.h"
#include "ecs/filters/FilterMask.h"

namespace Brolt::Ecs {

/// Rows in an order that their owner chooses. No world knows of them: the owner keeps them current.
class FilterListBase : public EntityRows {
public:
    void Add(Entity entity);
    /// `idx` may be the number of rows, which appends.
    void Insert(Entity entity, int idx);
    void Replace(Entity entity, int idx);

    /// The first row with the entity's index and generation, or -1.
    int FindEntity(Entity entity) const;

    /// These answer whether the entity had a row.
    bool RemoveEntity(Entity entity);
    bool RemoveEntityWithSwap(Entity entity);

    void RemoveAt(int idx);
    /// Moves the last row into the hole instead of keeping the order.
    void RemoveAtWithSwap(int idx);

protected:
    using EntityRows::EntityRows;
    ~FilterListBase() = default;
};

/// Ordered rows of entities that have all of one to three component types.
template <class... TInc>
class FilterList final : public FilterListBase {
    static_assert(sizeof...(TInc) >= 1 && sizeof...(TInc) <= 3, "A filter list includes one to three component types");

public:
    explicit FilterList(int initSize) : FilterListBase(initSize, FilterMask::Including<TInc...>()) {}

    auto& Get1(int i) const { return Get<0>(i); }
    auto& Get2(int i) const { return Get<1>(i); }
    auto& Get3(int i) const { return Get<2>(i); }

private:
    /// The list belongs to no world, so each row's entity names the pool.
    template <int Column>
    auto& Get(int i) const {
        using T = std::tuple_element_t<Column, std::tuple<TInc...>>;
        World& world = *GetEntity(i).world;
        return world.GetComponentPool<T>().GetComponent(GetComponentIdx(i, Column));
    }
};

}  // namespace Brolt::Ecs
