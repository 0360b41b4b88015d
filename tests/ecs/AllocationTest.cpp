/*
 * Counts heap allocations by replacing global operator new, then checks how the ECS behaves once
 * its storage has grown. ChurnSystem puts entities through births, marks and deaths so that a warm
 * frame has real work to do. The replaced operators lead to CountedAllocation or std::free, which
 * keeps malloc paired with free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "ecs/Filter.h"
#include "ecs/SystemManager.h"
#include "ecs/storage/UniqueIdDic.h"

namespace {

long allocations = 0;

void* CountedAllocation(std::size_t size) noexcept {
    ++allocations;
    // malloc(0) may return null, which operator new would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size > 0 ? size : 1);
}

}  // namespace

// The whole set is replaced, so that a sanitizer never pairs one of its own with one of these.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = CountedAllocation(size)) return memory;
    throw std::bad_alloc();
}
// Passes through the single form, so an array counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }

namespace Brolt::Ecs {
namespace {

struct Age {
    int frames;
};
struct Marked : IComponentIgnoreData {};

/// Creates, marks, unmarks and destroys entities in every frame, mostly inside walks.
struct ChurnSystem : System {
    static constexpr int BirthsPerFrame = 100;
    static constexpr int Lifetime = 3;  // frames

    void Fields(Injector& fill) override { fill(unmarked, marked); }

    void Update() override {
        for (int i = 0; i < BirthsPerFrame; ++i) world->NewEntity().AddComponent<Age>();
        for (int i : *unmarked) unmarked->GetEntity(i).AddComponent<Marked>();
        // The walk above has ended, so its marks show here. With `frames` starting at 0, an entity
        // loses its mark at 1 and 2, is marked again in the next frame and dies at 3.
        for (int i : *marked) {
            if (++marked->Get1(i).frames < Lifetime) {
                marked->GetEntity(i).RemoveComponent<Marked>();
            } else {
                marked->GetEntity(i).Destroy();
                CallLater(0, [this] { ++deaths; });
            }
        }
    }

    Filter<Age>::Exclude<Marked>* unmarked = nullptr;
    Filter<Age, Marked>* marked = nullptr;
    int deaths = 0;
};

TEST(Allocation, AWarmFrameAllocatesNothing) {
    World world;
    SystemManager manager(world);
    const auto& churn = manager.AddSystem<ChurnSystem>();
    manager.Awake();
    const auto allocationsIn = [&](int frames) {
        const long before = allocations;
        for (int i = 0; i < frames; ++i) manager.Update();
        return allocations - before;
    };

    // The first frames must allocate, which also proves that the counter works.
    EXPECT_GT(allocationsIn(10), 0);
    const int deathsWhenWarm = churn.deaths;
    EXPECT_EQ(allocationsIn(100), 0);
    // 100 deaths in each of 100 frames make 10,000, so the frames without allocations were not
    // idle.
    EXPECT_EQ(churn.deaths - deathsWhenWarm, 100 * ChurnSystem::BirthsPerFrame);
}

TEST(Allocation, AnIdTableFilledKeyByKeySeldomMoves) {
    UniqueIdDic<int> table(-1, 0);
    const long before = allocations;
    for (int key = 0; key < 10'000; ++key) table.Set(key) = key;
    // Doubling from 1 passes 10,000 after 14 steps, within the limit; growing by 100 at a time
    // would take 100.
    EXPECT_LT(allocations - before, 20);
}

}  // namespace
}  // namespace Brolt::Ecs
