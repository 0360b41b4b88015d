/*
 * Writes a distinct number to every entity and reads all of them back, twice. Writing and reading
 * are separate loops, because a write that landed in another entity's slot would go unnoticed if
 * each value were read straight away.
 */
#include "ecs/selftest/EntityOperationsTest.h"

#include <string>

#include "ecs/World.h"
#include "ecs/selftest/TestUtils.h"

namespace Brolt::Ecs::Tests {

bool EntityOperationsTest::Run() {
    constexpr int Count = 1000;
    World world;
    const std::vector<Entity> entities = TestUtils::NewEntities(world, Count);

    for (int i = 0; i < Count; ++i) entities[i].AddComponent<NumberComp1>().number = i;
    for (int i = 0; i < Count; ++i) AssertNumber(entities[i], i, i);

    // Writes through the reference from GetComponent, so a copy would show: entity 0 goes from 0
    // to 1000 and entity 999 from 999 to 1.
    for (int i = 0; i < Count; ++i) entities[i].GetComponent<NumberComp1>().number = Count - i;
    for (int i = 0; i < Count; ++i) AssertNumber(entities[i], i, Count - i);

    world.Destroy();
    return Passed();
}

void EntityOperationsTest::AssertNumber(Entity entity, int i, int expected) {
    const int number = entity.GetComponent<NumberComp1>().number;
    Assert(number == expected, std::to_string(number) + "," + std::to_string(i));
}

}  // namespace Brolt::Ecs::Tests
