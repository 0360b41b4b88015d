#pragma once

#include <tuple>

#include "ecs/World.h"
#include "ecs/filters/FilterBase.h"

namespace Brolt::Ecs {

/// The live set of a world's entities that have all of one to five component types.
///
/// `Get1` .. `Get5` give a row's components, in the order of the types. They throw std::out_of_range for a row that is
/// not in use. Their references die when any entity of the world gains a component of the same type.
template <class... TInc>
class Filter : public FilterBase {
    static constexpr int Columns = sizeof...(TInc);
    static_assert(Columns >= 1 && Columns <= 5, "A filter includes one to five component types");

public:
    /// The same filter without the entities that have an `Exc1`.
    template <class Exc1>
    class Exclude;

    /// Only `World::GetFilter` makes filters that are kept current.
    Filter(World& world, int filterIdx)
        : FilterBase(filterIdx, FilterMask::Including<TInc...>()), pools{&world.GetComponentPool<TInc>()...} {}

    auto& Get1(int i) const { return Get<0>(i); }
    auto& Get2(int i) const { return Get<1>(i); }
    auto& Get3(int i) const { return Get<2>(i); }
    auto& Get4(int i) const { return Get<3>(i); }
    auto& Get5(int i) const { return Get<4>(i); }

private:
    template <int Column>
    auto& Get(int i) const {
        static_assert(Column < Columns, "The filter does not include that many types");
        using Pool = ComponentPool<std::tuple_element_t<Column, std::tuple<TInc...>>>;
        return static_cast<Pool*>(pools[Column])->GetHeldComponent(GetComponentIdx<Columns>(i, Column));
    }

    IComponentPool* pools[Columns];
};

template <class... TInc>
template <class Exc1>
class Filter<TInc...>::Exclude final : public Filter<TInc...> {
public:
    Exclude(World& world, int filterIdx) : Filter<TInc...>(world, filterIdx) {
        FilterMask& mask = this->filterMask;
        mask.Exclude<Exc1>();
    }
};

}  // namespace Brolt::Ecs
