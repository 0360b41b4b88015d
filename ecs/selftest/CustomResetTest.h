#pragma once

#include <optional>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/selftest/Test.h"

namespace Brolt::Ecs::Tests {

/// Functions that only have the names of the pool hooks are not called. The runner leaves this test out.
class CustomResetTest final : public Test {
public:
    /// Derives from neither hook marker.
    struct Comp1 {
        std::optional<std::vector<int>> numbers;

        static Comp1 CustomCreate() { return {std::vector<int>{}}; }
        static void CustomReset(Comp1& c) { c.numbers->clear(); }
        static void CustomAssignment(Comp1&, const Comp1& /*value*/) {}
    };

    bool Run() override;

private:
    static bool RefusesToRead(Entity entity);
};

}  // namespace Brolt::Ecs::Tests
