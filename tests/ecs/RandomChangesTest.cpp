/*
 * Makes random changes to a world and to a plain list that mirrors it, and checks after each step
 * that five filters hold the entities which the list says they should. A step makes one change or
 * walks a filter, and a walk takes further steps inside its loop, so changes also happen during
 * iteration. A filter that is being walked has to keep its rows, so it is compared with its rows
 * at the start of the walk and not with the model. One seeded generator makes the choices, so a
 * seed that fails can be run again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "ecs/Filter.h"

namespace Brolt::Ecs {
namespace {

/// Each value names the entity that it was given to, so a row that reaches a wrong slot shows.
template <int Id>
struct Owned {
    Entity owner;
};
using A = Owned<0>;
using B = Owned<1>;
using C = Owned<2>;

// Single bits, so that the types of an entity and those of a filter combine and compare as masks:
// A with C is 1 | 4 = 5.
enum TypeBit : unsigned { HasA = 1, HasB = 2, HasC = 4 };

/// The naive model is a list of these, searched whole for every question.
struct ModelEntity {
    Entity entity;
    unsigned types = 0;
};

struct WatchedFilter {
    FilterBase* filter;
    unsigned included, excluded;
    bool (*reachesItsOwnComponents)(FilterBase& filter, int row);
    // A count and not a flag, because a nested walk may pick a filter that is already being
    // walked; only at 0 is it compared with the model again.
    int walks = 0;
};

/// Whether each column of the row leads to a component that was given to the row's entity.
template <class... T>
bool ReachesItsOwnComponents(const Filter<T...>& filter, int row) {
    const Entity entity = filter.GetEntity(row);
    bool own = filter.Get1(row).owner == entity;
    if constexpr (sizeof...(T) >= 2) own = own && filter.Get2(row).owner == entity;
    if constexpr (sizeof...(T) >= 3) own = own && filter.Get3(row).owner == entity;
    return own;
}

std::vector<Entity> Rows(const FilterBase& filter) {
    std::vector<Entity> rows;
    for (int i = 0; i < filter.NumberOfEntities(); ++i) rows.push_back(filter.GetEntity(i));
    return rows;
}

// Filters promise no order of rows. Living entities never share an idx, so sorting by it alone
// makes equal sets compare equal.
std::vector<Entity> Sorted(std::vector<Entity> entities) {
    std::sort(entities.begin(), entities.end(), [](Entity left, Entity right) { return left.idx < right.idx; });
    return entities;
}

class RandomChanges : public testing::TestWithParam<unsigned> {
protected:
    /// One change or walk; then every filter that is not being walked must agree with the model.
    void Step(int depth) {
        constexpr int DeepestWalk = 3;
        // Steps at depth 0, 1 and 2 may start a walk, so at most three loops are nested; a step at
        // depth 3 can only make a change, which ends the recursion.
        if (depth < DeepestWalk && Below(8) == 0) {
            Walk(filters[Below(filters.size())], depth);
        } else {
            Change();
        }
        for (const WatchedFilter& watched : filters) {
            if (watched.walks == 0) ExpectAgreement(watched);
        }
    }

private:
    template <class F>
    WatchedFilter Watch(unsigned included, unsigned excluded = 0) {
        // Captures nothing, so it converts to a plain function pointer. The cast holds because the
        // filter it is stored with comes from GetFilter<F>().
        const auto reaches = [](FilterBase& filter, int row) {
            return ReachesItsOwnComponents(static_cast<F&>(filter), row);
        };
        return {&world.GetFilter<F>(), included, excluded, reaches};
    }

    std::size_t Below(std::size_t limit) { return random() % limit; }

    void Walk(WatchedFilter& watched, int depth) {
        const std::vector<Entity> rowsAtStart = Rows(*watched.filter);
        ++watched.walks;
        for (int i : *watched.filter) {
            Step(depth + 1);
            EXPECT_EQ(watched.filter->GetEntity(i), rowsAtStart[i]);
            EXPECT_EQ(Rows(*watched.filter), rowsAtStart);
            // A walk that is cut short has to release the filter too, or the later checks against
            // the model would fail.
            if (Below(10) == 0) break;
        }
        --watched.walks;
    }

    void Change() {
        constexpr std::size_t Population = 200;  // enough to make pools, records and rows grow
        // An empty model forces a new entity, since Below(0) would be a division by zero in the
        // choice that follows.
        if (model.empty() || (model.size() < Population && Below(5) == 0)) return model.push_back({world.NewEntity()});

        const auto chosen = model.begin() + Below(model.size());
        if (Below(10) == 0) {
            chosen->entity.Destroy();
            model.erase(chosen);
        } else if (Below(30) == 0) {
            chosen->entity.RemoveAllComponents();
            chosen->types = 0;
        } else {
            switch (Below(3)) {
                case 0: return AddOrRemove<A>(*chosen, HasA);
                case 1: return AddOrRemove<B>(*chosen, HasB);
                default: return AddOrRemove<C>(*chosen, HasC);
            }
        }
    }

    template <class T>
    void AddOrRemove(ModelEntity& chosen, TypeBit bit) {
        EXPECT_EQ(chosen.entity.HasComponent<T>(), (chosen.types & bit) != 0);
        if (Below(3) == 0) {
            chosen.entity.RemoveComponent<T>();
            chosen.types &= ~bit;
        } else {
            chosen.entity.AddComponent<T>().owner = chosen.entity;
            chosen.types |= bit;
        }
    }

    void ExpectAgreement(const WatchedFilter& watched) const {
        std::vector<Entity> expected;
        for (const auto& [entity, types] : model) {
            // For Filter<A>::Exclude<B>, included is 1 and excluded is 2: types 5 (A and C) match,
            // types 3 (A and B) do not.
            if ((types & watched.included) == watched.included && !(types & watched.excluded))
                expected.push_back(entity);
        }
        ASSERT_EQ(Sorted(Rows(*watched.filter)), Sorted(expected)) << "filter " << watched.filter->filterIdx;
        for (int i : *watched.filter) {
            ASSERT_TRUE(watched.reachesItsOwnComponents(*watched.filter, i))
                << "filter " << watched.filter->filterIdx << ", row " << i;
        }
    }

    std::mt19937 random{GetParam()};
    World world;
    std::vector<ModelEntity> model;
    // Has to stay below the world, because Watch() uses it while the members are initialized in
    // order.
    std::array<WatchedFilter, 5> filters{
        Watch<Filter<A>>(HasA),
        Watch<Filter<B, A>>(HasA | HasB),
        Watch<Filter<C, A, B>>(HasA | HasB | HasC),
        Watch<Filter<A>::Exclude<B>>(HasA, HasB),
        Watch<Filter<B, C>::Exclude<A>>(HasB | HasC, HasA),
    };
};

TEST_P(RandomChanges, FiltersAgreeWithANaiveModel) {
    // ASSERT_* leaves only the function that it stands in, so the loop itself has to stop after
    // the first step that fails.
    for (int step = 0; step < 2000 && !HasFailure(); ++step) Step(0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace Brolt::Ecs
