/*
 * Polls the world once per frame for comparison results and keeps the latest as whole percentages.
 * NewlyAdded picks out components on entities not met before, and Take or the sign branch of
 * Update then replaces the whole list. One `seen` set serves gates, stamps and signs, so an entity
 * counts once, whichever component it was first found with.
 */
#include "tools/playtest/ComparisonWatch.h"

#include <algorithm>

#include "game/level/jump/SignSystem.h"
#include "game/level/stamps/ComparisonGateSystem.h"
#include "game/level/stamps/ComparisonStampSystem.h"
#include "tools/playtest/Entities.h"

namespace Playtest {

using namespace BroltGame;

// Copies the component on first sight only; later changes to it go unnoticed.
template <class T>
std::vector<T> ComparisonWatch::NewlyAdded(World& world) {
    std::vector<T> added;
    for (const Entity entity : EntitiesWith<T>(world)) {
        if (seen.insert(entity).second) added.push_back(entity.GetComponent<T>());
    }
    return added;
}

void ComparisonWatch::Update(World& world) {
    for (const auto& gate : NewlyAdded<ComparisonGateSystem::ActivatedComp>(world)) Take(gate.similarities);
    for (const auto& stamp : NewlyAdded<ComparisonStampSystem::ActivatedComp>(world)) Take(stamp.similarities);

    // The signs stand one above the other, the first unit's lowest.
    std::vector<SignComp> signs = NewlyAdded<SignComp>(world);
    // Without new signs the percentages of the last gate or stamp have to stay, so this returns
    // before the clear.
    if (signs.empty()) return;
    std::ranges::sort(signs, {}, [](const SignComp& sign) { return sign.fillTransform->Position().y; });
    percentages.clear();
    for (const SignComp& sign : signs) percentages.push_back(sign.percentage);
}

void ComparisonWatch::Take(const std::vector<float>& similarities) {
    // An empty list of similarities leaves no percentages. Negative values count as 0, while 0.856
    // becomes 86.
    percentages.clear();
    for (const float similarity : similarities) percentages.push_back(RoundToInt(std::max(similarity, 0.0f) * 100));
}

}  // namespace Playtest
