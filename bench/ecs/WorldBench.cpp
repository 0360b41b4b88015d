/*
 * Times walking a filter, adding and removing a component, and filling a new world, with a walk
 * over plain arrays for comparison. Each benchmark runs at sizes 1,000 and 100,000 and reports its
 * items processed. The two walks share `Move` and the same velocities, so the gap between them is
 * the cost of reaching components through a filter.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "ecs/Filter.h"

namespace Brolt::Ecs {
namespace {

struct Position {
    float x, y, z;
};

struct Velocity {
    float x, y, z;
};

struct Mark {
    int value;
};

using Movers = Filter<Position, Velocity>;

constexpr Velocity Drift{1, 2, 3};

void Move(Position& position, const Velocity& velocity) {
    position.x += velocity.x;
    position.y += velocity.y;
    position.z += velocity.z;
}

int EntityCount(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Called after the timed loop, when the iteration count is final: 500 iterations over 1,000
// entities count as 500,000 items.
void CountItems(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * EntityCount(state)); }

Movers& AddMovers(World& world, int count) {
    // The filter must come first, since entities that match before it is made do not enter it.
    Movers& movers = world.GetFilter<Movers>();
    for (int i = 0; i < count; ++i) {
        const Entity entity = world.NewEntity();
        entity.AddComponent<Position>();
        entity.AddComponent<Velocity>() = Drift;
    }
    return movers;
}

/// The yardstick for FilterWalk: the same work without entities.
void PlainWalk(benchmark::State& state) {
    const int count = EntityCount(state);
    std::vector<Position> positions(count);
    const std::vector<Velocity> velocities(count, Drift);
    // Lets the arrays' addresses escape, so that `ClobberMemory` makes the compiler write out each
    // iteration's results instead of dropping them.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());

    for (auto _ : state) {
        for (int i = 0; i < count; ++i) Move(positions[i], velocities[i]);
        benchmark::ClobberMemory();
    }
    CountItems(state);
}

void FilterWalk(benchmark::State& state) {
    World world;
    Movers& movers = AddMovers(world, EntityCount(state));

    for (auto _ : state) {
        for (int i : movers) Move(movers.Get1(i), movers.Get2(i));
        benchmark::ClobberMemory();
    }
    CountItems(state);
}

/// One item is one add and one removal, each of which a filter hears of.
void AddRemove(benchmark::State& state) {
    World world;
    // The world owns the filter, so the reference is not kept.
    world.GetFilter<Filter<Mark>>();
    std::vector<Entity> entities(EntityCount(state));
    for (Entity& entity : entities) entity = world.NewEntity();

    for (auto _ : state) {
        for (const Entity& entity : entities) entity.AddComponent<Mark>();
        for (const Entity& entity : entities) entity.RemoveComponent<Mark>();
    }
    CountItems(state);
}

void Populate(benchmark::State& state) {
    for (auto _ : state) {
        // Making and tearing down the world happens inside the timed loop, so it is part of the
        // result.
        World world;
        benchmark::DoNotOptimize(AddMovers(world, EntityCount(state)).NumberOfEntities());
    }
    CountItems(state);
}

void SmallAndLarge(benchmark::internal::Benchmark* run) { run->Arg(1'000)->Arg(100'000); }

BENCHMARK(PlainWalk)->Apply(SmallAndLarge);
BENCHMARK(FilterWalk)->Apply(SmallAndLarge);
BENCHMARK(AddRemove)->Apply(SmallAndLarge);
BENCHMARK(Populate)->Apply(SmallAndLarge);

}  // namespace
}  // namespace Brolt::Ecs
