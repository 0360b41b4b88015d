#pragma once

#include <unordered_set>
#include <vector>

#include "ecs/Entity.h"

namespace Playtest {

/// Remembers what the latest comparison found, be it a gate's, a stamp's or that of the signs at the end.
class ComparisonWatch {
public:
    /// Call it after every frame: the game keeps a result only while it shows it.
    void Update(Brolt::Ecs::World& world);

    /// One for each unit of the flag.
    const std::vector<int>& Percentages() const { return percentages; }

private:
    template <class T>
    std::vector<T> NewlyAdded(Brolt::Ecs::World& world);
    void Take(const std::vector<float>& similarities);

    std::unordered_set<Brolt::Ecs::Entity> seen;
    std::vector<int> percentages;
};

}  // namespace Playtest
