#pragma once

#include "ecs/selftest/Test.h"

namespace Brolt::Ecs::Tests {

/// Injected filters hold the right rows and values while entities come and go and their slots are used again.
class FilterValueTest final : public Test {
public:
    /// Holds its entity's index plus K, so that a value from the wrong slot or pool shows.
    template <int K>
    struct Numbered {
        Numbered() = default;
        explicit Numbered(int entityIdx) : n(entityIdx + K) {}

        bool operator==(const Numbered&) const = default;

        int n = 0;
    };

    using Comp1 = Numbered<1>;
    using Comp2 = Numbered<2>;
    using Comp3 = Numbered<3>;
    using Comp4 = Numbered<4>;
    using Comp5 = Numbered<5>;
    /// No entity gets one.
    struct Comp6 {};

    bool Run() override;

private:
    class TestSystem;
};

}  // namespace Brolt::Ecs::Tests
