/*
 * Checks how a component pool hands out slots, takes them back and resets their values. A plain
 * type returns to its default value, a type with hooks is left as its reset hook leaves it, and a
 * tag has one value for all holders.
 */
#include "ecs/storage/ComponentPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Brolt::Ecs {
namespace {

/// Has a function named like a hook, but not the base that makes it one.
struct Plain {
    int value = 5;
    std::shared_ptr<int> resource;

    static void CustomReset(Plain& comp) { comp.value = -1; }
};

struct Hooked : IComponentCustomCreate<Hooked>, IComponentCustomReset<Hooked> {
    int creates, resets, untouched;

    static void CustomCreate(Hooked& comp) { ++comp.creates; }
    static void CustomReset(Hooked& comp) { ++comp.resets; }
};

struct Tag : IComponentIgnoreData {
    int value;
};

TEST(ComponentPool, ReusesTheSlotGivenBackLastWithTheDefaultValue) {
    ComponentPool<Plain> pool;
    const auto resource = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) pool.GetComponent(pool.NewComponent()) = {i, resource};
    pool.RecycleComp(3);
    pool.RecycleComp(7);
    // The local pointer and 98 slots still hold the resource; the two recycled slots have to let
    // go of it at once.
    EXPECT_EQ(resource.use_count(), 1 + 98);
    EXPECT_THROW(pool.RecycleComp(128), std::out_of_range);

    for (int expected : {7, 3, 100}) {
        EXPECT_EQ(pool.NewComponent(), expected);
        // The default 5 shows that the slot was reset, and not by Plain's own CustomReset, which
        // would leave -1.
        EXPECT_EQ(pool.GetComponent(expected).value, 5);
    }
    EXPECT_EQ(pool.GetComponent(63).value, 63);
}

TEST(ComponentPool, CreatesASlotOnceAndHandsOnWhatTheResetHookLeaves) {
    ComponentPool<Hooked> pool;
    pool.GetComponent(pool.NewComponent()).untouched = 9;
    pool.RecycleComp(0);

    const Hooked& reused = pool.GetComponent(pool.NewComponent());
    EXPECT_EQ(reused.creates, 1);
    EXPECT_EQ(reused.resets, 1);
    // The reset hook takes the place of the return to default values, so a field that it does not
    // touch keeps its old value.
    EXPECT_EQ(reused.untouched, 9);
}

TEST(ComponentPool, HoldersOfATagShareOneValueThatIsNeverReset) {
    ComponentPool<Tag> pool;
    EXPECT_EQ(pool.NewComponent(), 0);
    EXPECT_EQ(pool.NewComponent(), 0);
    EXPECT_EQ(pool.GetComponent(0).value, 0);

    pool.DebugSetComponent(0, Tag{.value = 4});
    pool.RecycleComp(0);
    // Slot 1000 was never handed out, but for a tag each number leads to the one shared value.
    EXPECT_EQ(pool.GetComponent(1000).value, 4);
}

TEST(ComponentPool, InspectionCopiesValuesAndRefusesOtherTypes) {
    ComponentPool<Plain> pool;
    const int slot = pool.NewComponent();
    pool.DebugSetComponent(slot, Plain{8});

    EXPECT_THROW(pool.DebugSetComponent(slot, Hooked()), std::bad_any_cast);
    // The braces make an empty std::any, which holds no type that could match.
    EXPECT_THROW(pool.DebugSetComponent(slot, {}), std::bad_any_cast);
    EXPECT_EQ(std::any_cast<Plain>(pool.DebugGetComponent(slot)).value, 8);
}

}  // namespace
}  // namespace Brolt::Ecs
