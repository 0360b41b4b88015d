#pragma once

#include <vector>

#include "ecs/World.h"
#include "ecs/systems/Injection.h"

namespace Brolt::Ecs {

/// Fills the fields that a system lists in its `Fields`, from left to right.
class Injector {
public:
    Injector(World& world, const std::vector<Injection>& injections) : world(world), injections(injections) {}

    /// A pointer to a filter gets the world's filter of that type. Any other pointer gets the first injected object
    /// whose registered type fits, and keeps its value if there is none. The types pointed at must be complete.
    template <class... Field>
    void operator()(Field*&... fields) {
        (Fill(fields), ...);
    }

private:
    template <class Field>
    void Fill(Field*& field) {
        if constexpr (IsFilter<Field>) {
            field = &world.GetFilter<Field>();
        } else {
            for (const Injection& injection : injections) {
                if (injection.TryAssign(field)) return;
            }
        }
    }

    World& world;
    const std::vector<Injection>& injections;
};

}  // namespace Brolt::Ecs
