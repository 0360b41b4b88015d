#pragma once

#include "ecs/selftest/Test.h"

namespace Brolt::Ecs::Tests {

/// Changes made during a walk reach the filter only when the walk ends.
class FilterEventsTest final : public Test {
public:
    bool Run() override;

private:
    struct Comp1 {};
};

}  // namespace Brolt::Ecs::Tests
