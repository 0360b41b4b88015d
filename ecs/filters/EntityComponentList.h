#pragma once

#include "ecs/filters/EntityRows.h"
#include "ecs/storage/UniqueIdDic.h"

namespace Brolt::Ecs {

/// A filter's rows: in no order, but added and removed in constant time.
class EntityComponentList final : public EntityRows {
public:
    EntityComponentList(int initSize, const FilterMask& filterMask);

    /// The entity must not have a row yet; it gets the last one.
    void AddEntity(Entity entity);
    /// Finds the row by the entity's index alone, and moves the last row into it.
    void RemoveEntity(Entity removedEntity);

private:
    UniqueIdDic<int> entityOrderMap;  // from an entity's index to its row
};

}  // namespace Brolt::Ecs
