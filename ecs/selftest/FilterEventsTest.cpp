/*
 * Changes a filter's membership from inside a walk over it, then checks the rows during the walk
 * and after it. The filter is fetched before any entity exists, so its rows come in the order of
 * joining and row i is leavers[i].
 */
#include "ecs/selftest/FilterEventsTest.h"

#include "ecs/Filter.h"
#include "ecs/selftest/TestUtils.h"

namespace Brolt::Ecs::Tests {

bool FilterEventsTest::Run() {
    constexpr int Count = 100;
    World world;
    Filter<Comp1>& filter = world.GetFilter<Filter<Comp1>>();
    const auto join = [](Entity entity) { entity.AddComponent<Comp1>(); };

    std::vector<Entity> leavers;
    std::vector<Entity> joiners;
    TestUtils::AddNewEntities(world, leavers, Count, join);

    for (int i : filter) {
        Assert(filter.NumberOfEntities() == Count && filter.GetEntity(i) == leavers.at(i), "Rows moved during a walk");
        TestUtils::AddNewEntities(world, joiners, 2, join);
        // Even rows leave by destruction and odd ones by losing the component, so both ways out
        // are queued.
        if (i % 2 == 0) {
            leavers[i].Destroy();
        } else {
            leavers[i].RemoveComponent<Comp1>();
        }
    }

    // The walk's enumerator is destroyed as the loop ends, which applies the queue: 100 rows, plus
    // 2 joiners in each of 100 steps, minus 100 leavers, gives 200.
    Assert(filter.NumberOfEntities() == 2 * Count, "Changes were lost at the end of a walk");
    // The count alone could be right with the wrong rows, so each one is checked as well.
    for (int i : filter) {
        const Entity entity = filter.GetEntity(i);
        Assert(entity.IsAlive() && entity.HasComponent<Comp1>(), "An entity that left has kept its row");
    }

    world.Destroy();
    return Passed();
}

}  // namespace Brolt::Ecs::Tests
