/*
 * Checks that a filter map lists its filters under each component type that they include or
 * exclude, and that types without filters all share one empty list.
 */
#include "ecs/filters/FilterMap.h"

#include <gmock/gmock.h>

#include "ecs/Filter.h"

namespace Brolt::Ecs {
namespace {

using testing::ElementsAre;

template <int Id>
struct Kind {};

TEST(FilterMap, ListsFiltersByTypeInOrderOfRegistrationAndHandsOutOneEmptyList) {
    World world;
    FilterMap map;
    Filter<Kind<0>, Kind<0>> twice(world, 0);
    Filter<Kind<0>>::Exclude<Kind<1>> excluding(world, 1);
    map.AddFilter(twice);
    map.AddFilter(excluding);

    const int kind0 = ComponentPoolIdx<Kind<0>>::PoolIdx();
    const int kind1 = ComponentPoolIdx<Kind<1>>::PoolIdx();
    // A filter that names a type twice is also listed twice.
    EXPECT_THAT(map.GetFiltersIncluded(kind0), ElementsAre(&twice, &twice, &excluding));
    EXPECT_THAT(map.GetFiltersExcluded(kind1), ElementsAre(&excluding));

    const FilterMap::Filters& none = map.GetFiltersIncluded(kind1);
    EXPECT_TRUE(none.empty());
    // Includes indices far above those in use, so that lookups beyond the map's tables are covered
    // too.
    for (int unnamed : {kind0 + 1000, 127, 128, 5000}) {
        if (unnamed == kind0 || unnamed == kind1) continue;
        EXPECT_EQ(&map.GetFiltersIncluded(unnamed), &none);
        EXPECT_EQ(&map.GetFiltersExcluded(unnamed), &none);
    }
    // Only the excluding variant is registered, and that is a type of its own.
    EXPECT_EQ(map.GetFilterByType(typeid(Filter<Kind<0>>)), nullptr);
}

}  // namespace
}  // namespace Brolt::Ecs
