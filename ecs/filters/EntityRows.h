#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace Brolt::Ecs {

class FilterMask;

/// Dense rows, each an entity with the pool slots of its included components, so that reading them needs no search.
/// A row that is not in use throws std::out_of_range. Derived classes decide the rows' order.
class EntityRows {
public:
    int NumberOfEntities() const { return nEntities; }

    Entity GetEntity(int row) const {
        CheckIndex(row, nEntities);
        return entities[row];
    }

    /// The pool slot that row `entityOrder` has for the included type at `componentOrder`.
    int GetComponentIdx(int entityOrder, int componentOrder) const {
        CheckIndex(entityOrder, nEntities);
        CheckIndex(componentOrder, nComponents);
        return componentIdxList[entityOrder * nComponents + componentOrder];
    }

    /// All slots, row after row, for callers that know the rows' width and test the row themselves.
    const int* ComponentIdxList() const { return componentIdxList.data(); }

protected:
    EntityRows(int initSize, const FilterMask& filterMask);
    ~EntityRows() = default;

    void AppendRow(Entity entity);
    /// Reads the entity's present slots from its world; -1 stands for a component that it lacks.
    void WriteRow(int row, Entity entity);
    void CopyRow(int from, int to);
    void RemoveRowWithSwap(int row);

private:
    void SetCapacity(int capacity);

    std::vector<int> componentPoolIdxMap;  // the component type of each column
    int nComponents;
    int nEntities = 0;
    std::vector<Entity> entities;
    std::vector<int> componentIdxList;
};

}  // namespace Brolt::Ecs
