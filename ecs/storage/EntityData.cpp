/*
 * Searches an entity record's short lists from front to back, and borrows `Entity` for its text.
 */
#include "ecs/storage/EntityData.h"

#include <algorithm>

#include "ecs/Entity.h"

namespace Brolt::Ecs {

// The position holds only until an entry is removed, since `RemoveAtWithSwap` moves the last one
// into the hole.
int EntityData::FindComponent(int poolIdx) const {
    for (int i = 0; i < components.numberOfItems; ++i) {
        if (components[i].poolIdx == poolIdx) return i;
    }
    return -1;
}

bool EntityData::IsHeldBy(int filterIdx) const {
    return std::find(filterIdxList.begin(), filterIdxList.end(), filterIdx) != filterIdxList.end();
}

std::string EntityData::ToString() const { return Entity(idx, generationId, nullptr).ToString(); }

}  // namespace Brolt::Ecs
