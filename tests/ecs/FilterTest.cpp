/*
 * Tests which entities a filter holds, in what row order, and when a change to an entity reaches
 * it. The fixture starts with three entities in rows 0 to 2 of one filter, with the values 1, 2
 * and 3. While a walk over a filter is open its rows stay as they are and changes wait, so several
 * tests tell by the count whether a walk has been released.
 */
#include "ecs/Filter.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Brolt::Ecs {
namespace {

using testing::ElementsAre;

// Each Id makes a distinct component type.
template <int Id>
struct Number {
    int value;
};
using A = Number<0>;
using B = Number<1>;

struct FilterTest : testing::Test {
    Entity NewMember(int value) {
        const Entity entity = world.NewEntity();
        entity.AddComponent<A>().value = value;
        return entity;
    }

    std::vector<int> Values() {
        std::vector<int> values;
        for (int i : filter) values.push_back(filter.Get1(i).value);
        return values;
    }

    World world;
    // Must be declared before `members`: fields are initialised in order, and a filter does not
    // take in entities that already match when it is made.
    Filter<A>& filter = world.GetFilter<Filter<A>>();
    std::vector<Entity> members{NewMember(1), NewMember(2), NewMember(3)};
};

TEST_F(FilterTest, EachGetterReachesTheComponentOfItsType) {
    // The types run against their ids, so a getter that went by id order would return the wrong
    // value.
    auto& five = world.GetFilter<Filter<Number<4>, Number<3>, Number<2>, B, A>>();
    const Entity entity = members[1];
    entity.AddComponent<B>().value = 10;
    entity.AddComponent<Number<2>>().value = 20;
    entity.AddComponent<Number<3>>().value = 30;
    entity.AddComponent<Number<4>>().value = 40;

    EXPECT_THAT((std::vector{five.Get1(0).value, five.Get2(0).value, five.Get3(0).value, five.Get4(0).value}),
                ElementsAre(40, 30, 20, 10));
    EXPECT_EQ(&five.Get5(0), &entity.GetComponent<A>());
}

TEST_F(FilterTest, TheLastRowFillsAHoleAndItsLeftoversCannotBeRead) {
    members[0].Destroy();
    // The last row moves into row 0, so 1, 2, 3 becomes 3, 2.
    EXPECT_THAT(Values(), ElementsAre(3, 2));

    for (int row : {-1, 2}) {
        EXPECT_THROW(filter.GetEntity(row), std::out_of_range);
        EXPECT_THROW(filter.Get1(row), std::out_of_range);
    }
}

TEST_F(FilterTest, ChangesInsideAWalkApplyInOrderWhenItEnds) {
    for (int i : filter) {
        if (i > 0) continue;
        members[0].RemoveComponent<A>();
        NewMember(4);  // takes the pool slot just freed
        members[0].AddComponent<A>().value = 5;
        NewMember(6).Destroy();
        members[1].Destroy();

        EXPECT_EQ(filter.NumberOfEntities(), 3);
        EXPECT_EQ(filter.GetEntity(1), members[1]);
    }
    // Replayed in order: removing 1 gives 3, 2; adding 4 and 5 gives 3, 2, 4, 5; the 6 comes and
    // goes; removing 2 moves the last row, 5, into its place.
    EXPECT_THAT(Values(), ElementsAre(3, 5, 4));
}

TEST_F(FilterTest, AWalkIsReleasedHoweverItIsLeft) {
    for (int i : filter) {
        filter.GetEntity(i).Destroy();
        break;
    }
    // A walk left open would keep the destroyed entity in its row and the count at 3.
    EXPECT_EQ(filter.NumberOfEntities(), 2);

    [&] {
        for (int i : filter) return filter.GetEntity(i).Destroy();
    }();
    EXPECT_EQ(filter.NumberOfEntities(), 1);

    const auto failingWalk = [&] {
        for (int i : filter) {
            filter.GetEntity(i).Destroy();
            throw std::runtime_error("walk");
        }
    };
    EXPECT_THROW(failingWalk(), std::runtime_error);
    EXPECT_TRUE(filter.IsEmpty());
}

TEST_F(FilterTest, AWalkSteppedByHandRestartsAndIsReleasedOnlyOnce) {
    FilterBase::Enumerator outer = filter.GetEnumerator();
    members[0].Destroy();
    {
        FilterBase::Enumerator inner = filter.GetEnumerator();
        while (inner.MoveNext()) continue;
        EXPECT_EQ(inner.Current(), 3);
        inner.Reset();
        EXPECT_TRUE(inner.MoveNext());
        EXPECT_EQ(inner.Current(), 0);
        inner.Dispose();
    }
    // The inner walk ran to its end, was disposed of and left its scope. Had that counted as more
    // than one release, the outer walk's hold would be gone and the count 2.
    EXPECT_EQ(filter.NumberOfEntities(), 3);
    outer.Dispose();
    EXPECT_EQ(filter.NumberOfEntities(), 2);
}

TEST_F(FilterTest, AnOlderEntityEntersOnlyWhenOneOfTheFiltersTypesChanges) {
    auto& late = world.GetFilter<Filter<A>::Exclude<B>>();
    members[0].AddComponent<Number<2>>();
    EXPECT_TRUE(late.IsEmpty());

    members[0].AddComponent<B>();
    members[0].RemoveComponent<B>();
    // The filter names B, if only to exclude it, so removing B has the entity looked at again. The
    // other two entities match as well but stay out.
    EXPECT_EQ(late.NumberOfEntities(), 1);
}

TEST_F(FilterTest, ARepeatedTypeCountsOnceAndAContradictionMatchesNothing) {
    auto& repeated = world.GetFilter<Filter<B, B>>();
    auto& contradictory = world.GetFilter<Filter<B>::Exclude<B>>();
    members[0].AddComponent<B>();

    EXPECT_EQ(repeated.NumberOfEntities(), 1);
    EXPECT_TRUE(contradictory.IsEmpty());
}

TEST_F(FilterTest, TypeIndicesMayLieBeyondEveryStartingSize) {
    // Asks for the indices of Number<100> to Number<299> in order, so 198 other types come before
    // the two used below.
    []<int... Id>(std::integer_sequence<int, Id...>) { (ComponentPoolIdx<Number<100 + Id>>::PoolIdx(), ...); }
    (std::make_integer_sequence<int, 200>());
    auto& high = world.GetFilter<Filter<Number<298>>::Exclude<Number<299>>>();

    members[0].AddComponent<Number<298>>();
    members[1].AddComponent<Number<298>>();
    members[0].AddComponent<Number<299>>();
    // The excluded type takes members[0] out, leaving members[1] in row 0.
    ASSERT_EQ(high.NumberOfEntities(), 1);
    EXPECT_EQ(high.GetEntity(0), members[1]);
}

}  // namespace
}  // namespace Brolt::Ecs
