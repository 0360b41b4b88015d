/*
 * Follows one component through adding, removing and adding again, and tells by its optional
 * whether a hook was called: a default Comp1 holds no vector at all, while CustomCreate would
 * supply an empty one.
 */
#include "ecs/selftest/CustomResetTest.h"

#include <stdexcept>

#include "ecs/World.h"
#include "ecs/selftest/TestUtils.h"

namespace Brolt::Ecs::Tests {

bool CustomResetTest::Run() {
    constexpr int Count = 1000;
    World world;
    const Entity entity = TestUtils::NewEntities(world, Count).front();

    Assert(!entity.AddComponent<Comp1>().numbers, "A new slot went through CustomCreate");
    entity.GetComponent<Comp1>().numbers = {1, 2, 3};

    entity.RemoveComponent<Comp1>();
    Assert(!entity.HasComponent<Comp1>(), "A removed component is still there");
    Assert(RefusesToRead(entity), "A removed component can be read");
    // CustomReset would only clear the vector and leave the optional engaged, so an empty optional
    // shows that the whole value was replaced.
    Assert(!entity.AddComponent<Comp1>().numbers, "A recycled slot was not cleared");

    world.Destroy();
    return Passed();
}

bool CustomResetTest::RefusesToRead(Entity entity) {
    try {
        entity.GetComponent<Comp1>();
    } catch (const std::out_of_range&) {
        return true;
    }
    return false;
}

}  // namespace Brolt::Ecs::Tests
