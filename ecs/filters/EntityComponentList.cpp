/*
 * Keeps the map from entity index to row in step with the dense rows: an append records the new
 * last row, and a removal redirects the entity that is about to fill the hole.
 */
#include "ecs/filters/EntityComponentList.h"

#include <stdexcept>

namespace Brolt::Ecs {
namespace {

constexpr int NoRow = -1;
constexpr int InitialEntityIndices = 64;

}  // namespace

EntityComponentList::EntityComponentList(int initSize, const FilterMask& filterMask)
    : EntityRows(initSize, filterMask), entityOrderMap(NoRow, InitialEntityIndices) {}

void EntityComponentList::AddEntity(Entity entity) {
    AppendRow(entity);
    entityOrderMap.Set(entity.idx) = NumberOfEntities() - 1;
}

void EntityComponentList::RemoveEntity(Entity removedEntity) {
    const int row = entityOrderMap.Get(removedEntity.idx);
    // An index that was never set reads 0, which may be another entity's row.
    if (GetEntity(row).idx != removedEntity.idx) throw std::out_of_range(removedEntity.ToString() + " has no row");

    // With rows A, B, C, removing A maps C to 0 before row 2 is copied there. Remove comes second
    // because the last entity may be the removed one, whose entry must not be set again.
    entityOrderMap.Set(GetEntity(NumberOfEntities() - 1).idx) = row;
    entityOrderMap.Remove(removedEntity.idx);
    RemoveRowWithSwap(row);
}

}  // namespace Brolt::Ecs
