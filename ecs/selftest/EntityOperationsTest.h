#pragma once

#include "ecs/Entity.h"
#include "ecs/selftest/Test.h"

namespace Brolt::Ecs::Tests {

/// Each of many entities keeps the value that it was given.
class EntityOperationsTest final : public Test {
public:
    struct NumberComp1 {
        int number = 0;
    };

    bool Run() override;

private:
    void AssertNumber(Entity entity, int i, int expected);
};

}  // namespace Brolt::Ecs::Tests
