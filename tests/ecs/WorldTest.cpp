/*
 * Puts a world with three entities through slot reuse, stale and null handles, components, reset
 * hooks and destruction. A handle is a slot number with a generation, and it is alive only while
 * the slot still has that generation. Hooks, filters and event listeners are observed through one
 * log, so the order of a teardown can be read from a string.
 */
#include "ecs/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "ecs/DebugNameComp.h"
#include "ecs/Filter.h"

namespace Brolt::Ecs {
namespace {

struct Number {
    int value;
};

template <int Id>
struct Hooked : IComponentCustomReset<Hooked<Id>> {
    std::function<void()> onReset;

    // Takes the function out before calling it, so that a hook that throws or comes back to its
    // own component is not run again. A component without a function would throw
    // std::bad_function_call here, so each test sets onReset right after adding one.
    static void CustomReset(Hooked& comp) { std::exchange(comp.onReset, nullptr)(); }
};

template <int Id>
struct Unused {};

struct WorldTest : testing::Test {
    template <int Id>
    void AddLoggingHook(Entity entity) {
        entity.AddComponent<Hooked<Id>>().onReset = [this] { log += std::to_string(Id); };
    }

    World world;
    // The three are made in order of declaration, which gives them slots 0, 1 and 2; the expected
    // strings depend on it.
    Entity first = world.NewEntity();
    Entity second = world.NewEntity();
    Entity third = world.NewEntity();
    std::string log;
};

TEST_F(WorldTest, ReusesTheSlotFreedLastUnderANewGeneration) {
    first.Destroy();
    third.Destroy();
    // A stale handle must free nothing. If slot 2 were freed twice, it would also be handed out
    // twice below, in place of slot 0.
    third.Destroy();

    const Entity successor = world.NewEntity();
    EXPECT_EQ(successor.ToString(), "Entity 2, 1");
    EXPECT_EQ(world.NewEntity().ToString(), "Entity 0, 1");
    EXPECT_EQ(world.NewEntity().ToString(), "Entity 3, 0");

    third.Destroy();
    EXPECT_FALSE(third.IsAlive());
    EXPECT_TRUE(successor.IsAlive());
}

TEST_F(WorldTest, TheGenerationWraps) {
    // Handle and record are changed together; with only one of them changed the handle would be
    // stale and Destroy() would do nothing.
    first.generationId = world.entitiesData[first.idx].generationId = std::numeric_limits<int>::max();
    first.Destroy();
    EXPECT_EQ(world.NewEntity().generationId, std::numeric_limits<int>::min());
}

TEST_F(WorldTest, HandlesCompareByTheirNumbersAlone) {
    EXPECT_EQ(second, Entity(1, 0, nullptr));
    EXPECT_NE(second, Entity(1, 1, &world));
    EXPECT_EQ(Entity(2, 3, nullptr).GetHashCode(), 793);
}

TEST_F(WorldTest, NullAndForgedHandlesThrow) {
    EXPECT_TRUE(Entity().IsNull());
    EXPECT_FALSE(Entity::Null.IsAlive());
    EXPECT_THROW(Entity::Null.Destroy(), std::logic_error);
    EXPECT_THROW(Entity().AddComponent<Number>(), std::logic_error);
    EXPECT_THROW(world.DestroyEntity(Entity::Null), std::out_of_range);
    // Slots 0 to 2 are in use, so 3 is the first index that this world has not handed out.
    EXPECT_THROW(world.DestroyEntity({3, 0, &world}), std::out_of_range);
}

TEST_F(WorldTest, AddingAComponentAgainReturnsItUnchanged) {
    world.AddComponent<Number>(first).value = 7;
    EXPECT_EQ(first.AddComponent<Number>().value, 7);

    world.RemoveComponent<Number>(first);
    // Removing by type tolerates a component that is already gone, whereas removing by pool index
    // throws, as the next test shows.
    first.RemoveComponent<Number>();
    EXPECT_FALSE(world.HasComponent<Number>(first));
    EXPECT_EQ(first.AddComponent<Number>().value, 0);

    first.SetName("old");
    first.SetName("new");
    EXPECT_EQ(world.GetComponent<BroltEcsSceneIntegration::DebugNameComp>(first).name, "new");
}

TEST_F(WorldTest, AMissingComponentThrowsInsteadOfReachingAnothersSlot) {
    const int numberIdx = ComponentPoolIdx<Number>::PoolIdx();
    EXPECT_THROW(second.GetComponent<Number>(), std::out_of_range);
    // The index exists for the type as a whole, but this world has no pool behind it until its
    // first Number is added.
    EXPECT_THROW(world.IsDataIgnored(numberIdx), std::out_of_range);

    first.AddComponent<Number>();
    EXPECT_FALSE(world.IsDataIgnored(numberIdx));
    EXPECT_THROW(second.GetComponent<Number>(), std::out_of_range);
    EXPECT_THROW(world.RemoveComponent(second, numberIdx), std::out_of_range);
}

TEST_F(WorldTest, TypesGetTheirIndicesInOrderOfFirstUse) {
    const int next = ComponentPoolIdxCounter::componentCounter;
    first.RemoveComponent<Unused<0>>();
    world.GetFilter<Filter<Unused<1>, Unused<0>, Unused<2>>::Exclude<Unused<3>>>();

    // Asked from the last type to the first, so that a type which the filter had left without an
    // index would get a wrong one here. The removal gives Unused<0> its index even though there is
    // nothing to remove.
    EXPECT_EQ(ComponentPoolIdx<Unused<3>>::PoolIdx(), next + 3);
    EXPECT_EQ(ComponentPoolIdx<Unused<2>>::PoolIdx(), next + 2);
    EXPECT_EQ(ComponentPoolIdx<Unused<0>>::PoolIdx(), next);
}

TEST_F(WorldTest, FiltersHearOfARemovalAfterTheHookButOfADestructionBefore) {
    auto& filter = world.GetFilter<Filter<Hooked<0>>>();
    const auto logRows = [&] { log += "rows " + std::to_string(filter.NumberOfEntities()) + ";"; };

    first.AddComponent<Hooked<0>>().onReset = logRows;
    first.RemoveComponent<Hooked<0>>();
    first.AddComponent<Hooked<0>>().onReset = logRows;
    AddLoggingHook<2>(first);
    AddLoggingHook<1>(first);
    first.Destroy();

    // On removal the hook still counts the row; on destruction the row is gone before the hook
    // runs. The hooks then run in the order in which the components were added, so 2 comes before
    // 1.
    EXPECT_EQ(log, "rows 1;rows 0;21");
}

TEST_F(WorldTest, AHookThatThrowsOrDestroysItsOwnEntityFreesNothingTwice) {
    first.AddComponent<Number>();
    first.AddComponent<Hooked<0>>().onReset = [] { throw std::runtime_error("hook"); };
    first.AddComponent<Hooked<1>>().onReset = [&] { first.Destroy(); };
    AddLoggingHook<2>(first);
    EXPECT_THROW(first.Destroy(), std::runtime_error);
    first.Destroy();

    EXPECT_EQ(log, "2");
    // Slot 0 comes back once and the next entity gets the new slot 3; had the nested Destroy()
    // freed it again, both would be in slot 0.
    EXPECT_EQ(world.NewEntity().ToString(), "Entity 0, 1");
    EXPECT_EQ(world.NewEntity().ToString(), "Entity 3, 0");
    // Likewise for the component's slot: freed twice, it would now be shared by two entities.
    EXPECT_NE(&second.AddComponent<Number>(), &third.AddComponent<Number>());
}

TEST_F(WorldTest, DestroyRaisesItsEventAndThenDestroysTheEntitiesThatHaveComponents) {
    AddLoggingHook<3>(third);
    AddLoggingHook<1>(first);
    world.OnDestroy.Add([&] { log += "a"; });
    const auto cancelled = world.OnDestroy.Add([&] { log += "b"; });
    world.OnDestroy.Add([&] { log += "c"; });
    world.OnDestroy.Remove(cancelled);
    world.Destroy();

    // Listeners run first, without the removed one. Entities then go by slot and not by age of
    // their hooks, so 1 precedes 3, and the second entity survives because it has no components.
    EXPECT_EQ(log, "ac13");
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second.IsAlive());
}

}  // namespace
}  // namespace Brolt::Ecs
