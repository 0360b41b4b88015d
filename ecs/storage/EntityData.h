#pragma once

#include <string>

#include "ecs/storage/BitSet.h"
#include "ecs/storage/DynamicArray.h"

namespace Brolt::Ecs {

/// Where one of an entity's components lives.
struct ComponentIdx {
    int poolIdx = 0;  // the component type's index
    int idx = 0;      // the slot in that type's pool
};

/// A world's record of one entity slot. Its containers serve every occupant of the slot in turn.
struct EntityData {
    int idx = 0;
    int generationId = 0;
    DynamicArray<ComponentIdx> components;
    DynamicArray<int> filterIdxList;  // always current, while a walked filter's own rows lag behind
    BitSet componentMask;

    /// The position in `components` of the entry of that type, or -1.
    int FindComponent(int poolIdx) const;
    bool IsHeldBy(int filterIdx) const;
    std::string ToString() const;
};

}  // namespace Brolt::Ecs
