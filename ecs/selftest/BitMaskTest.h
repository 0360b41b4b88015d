#pragma once

#include "ecs/selftest/Test.h"

namespace Brolt::Ecs::Tests {

/// The sets behind component masks compare rightly, also across their words.
class BitMaskTest final : public Test {
public:
    bool Run() override;

private:
    void CheckRandomTwins();
    void CheckPairs();
};

}  // namespace Brolt::Ecs::Tests
