/*
 * Runs a system whose injected filters are compared with lists of the entities that should be in
 * them. Run adds and destroys entities and keeps the system's two lists current; each manager
 * update then makes the system check every filter's row count and values. A component's expected
 * value follows from its entity's index, so no separate table of values is needed.
 */
#include "ecs/selftest/FilterValueTest.h"

#include <string>

#include "ecs/Filter.h"
#include "ecs/SystemManager.h"
#include "ecs/selftest/TestUtils.h"

namespace Brolt::Ecs::Tests {

namespace {

// Adds the components one by one in the order of the pack, so the entity passes through the masks
// of the narrower filters before it has all of them.
template <class... Comp>
void AddNumbered(Entity entity) {
    ((entity.AddComponent<Comp>() = Comp(entity.idx)), ...);
}

}  // namespace

class FilterValueTest::TestSystem final : public System {
public:
    /// Those with the first four components, and those with the fifth.
    std::vector<Entity> many;
    std::vector<Entity> few;

    explicit TestSystem(FilterValueTest& test) : test(test) {}

    void Update() override {
        Check("compFilter1", *compFilter1, many);
        // The many never get a Comp5, so the exclusion must not cost them a row.
        Check("compFilter1Exclude5", *compFilter1Exclude5, many);
        Check("compFilter2", *compFilter2, many);
        Check("compFilter3", *compFilter3, many);
        Check("compFilter4", *compFilter4, many);
        Check("compFilter5", *compFilter5, few);
        test.Assert(compFilter6EmptyFilter->IsEmpty(), "compFilter6EmptyFilter has rows");
    }

private:
    // A filter that Update reads has to be named here, since its pointer starts as null.
    void Fields(Injector& fill) override {
        fill(compFilter1, compFilter2, compFilter3, compFilter4, compFilter1Exclude5, compFilter5,
             compFilter6EmptyFilter);
    }

    template <class... Comp>
    void Check(const std::string& name, Filter<Comp...>& filter, const std::vector<Entity>& members) {
        test.Assert(filter.NumberOfEntities() == std::ssize(members), name + " has the wrong number of rows");

        int wrongValues = 0;
        // Entity 7 must have 9 in Comp2; the slot of entity 6 would give 8. Mismatches are
        // counted, so a broken filter logs one error and not one per row.
        const auto check = [&]<class T>(const T& comp, int i) { wrongValues += comp != T(filter.GetEntity(i).idx); };
        for (int i : filter) {
            check(filter.Get1(i), i);
            // The condition is resolved at compile time, so a getter beyond the filter's own
            // component types is never instantiated.
            if constexpr (sizeof...(Comp) >= 2) check(filter.Get2(i), i);
            if constexpr (sizeof...(Comp) >= 3) check(filter.Get3(i), i);
            if constexpr (sizeof...(Comp) >= 4) check(filter.Get4(i), i);
        }
        test.Assert(wrongValues == 0, name + " gives the values of other entities");
    }

    FilterValueTest& test;
    Filter<Comp1>* compFilter1 = nullptr;
    Filter<Comp1, Comp2>* compFilter2 = nullptr;
    Filter<Comp1, Comp2, Comp3>* compFilter3 = nullptr;
    Filter<Comp1, Comp2, Comp3, Comp4>* compFilter4 = nullptr;
    Filter<Comp1>::Exclude<Comp5>* compFilter1Exclude5 = nullptr;
    Filter<Comp5>* compFilter5 = nullptr;
    Filter<Comp6>* compFilter6EmptyFilter = nullptr;
};

bool FilterValueTest::Run() {
    constexpr int Passes = 2;
    constexpr int Many = 1000;
    constexpr int Few = 100;

    World world;
    SystemManager manager(world);
    // The manager takes ownership of the system, and the reference stays for filling its lists.
    TestSystem& system = manager.AddSystem(std::make_unique<TestSystem>(*this));
    manager.Awake();

    // The four updates expect 1000, 500, 1500 and 1000 of the many, and 100, 50, 150 and 100 of
    // the few. The second pass adds entities after some were destroyed, which is when slots can be
    // used again.
    for (int pass = 0; pass < Passes; ++pass) {
        TestUtils::AddNewEntities(world, system.many, Many, AddNumbered<Comp1, Comp2, Comp3, Comp4>);
        TestUtils::AddNewEntities(world, system.few, Few, AddNumbered<Comp5>);
        manager.Update();

        // The destroyed entities must also leave the list, because Check compares its size with
        // the filter's rows.
        TestUtils::DestroyRandomEntity(system.many, Many / 2);
        TestUtils::DestroyRandomEntity(system.few, Few / 2);
        manager.Update();
    }

    world.Destroy();
    return Passed();
}

}  // namespace Brolt::Ecs::Tests
