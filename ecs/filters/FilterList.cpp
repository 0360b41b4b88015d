/*
 * Edits rows at positions that the caller picks, on top of the row primitives of the base class.
 * Searches are linear and shifts cost one copy per row moved; only the swap removal avoids the
 * shift.
 */
#include "ecs/filters/FilterList.h"

namespace Brolt::Ecs {

void FilterListBase::Add(Entity entity) { AppendRow(entity); }

void FilterListBase::Insert(Entity entity, int idx) {
    CheckIndex(idx, NumberOfEntities() + 1);
    // Appending first makes room and rejects a null entity before any row moves. With 3 rows and
    // idx 1, row 2 goes to 3 and row 1 to 2, from the back so that no row is overwritten before it
    // is copied.
    AppendRow(entity);
    for (int row = NumberOfEntities() - 1; row > idx; --row) CopyRow(row - 1, row);
    WriteRow(idx, entity);
}

void FilterListBase::Replace(Entity entity, int idx) {
    CheckIndex(idx, NumberOfEntities());
    WriteRow(idx, entity);
}

int FilterListBase::FindEntity(Entity entity) const {
    for (int row = 0; row < NumberOfEntities(); ++row) {
        if (GetEntity(row) == entity) return row;
    }
    return -1;
}

bool FilterListBase::RemoveEntity(Entity entity) {
    // Add does not refuse duplicates, so an entity with several rows loses only the first.
    const int row = FindEntity(entity);
    if (row >= 0) RemoveAt(row);
    return row >= 0;
}

bool FilterListBase::RemoveEntityWithSwap(Entity entity) {
    const int row = FindEntity(entity);
    if (row >= 0) RemoveAtWithSwap(row);
    return row >= 0;
}

void FilterListBase::RemoveAt(int idx) {
    CheckIndex(idx, NumberOfEntities());
    const int last = NumberOfEntities() - 1;
    for (int row = idx; row < last; ++row) CopyRow(row + 1, row);
    // The rows after idx have closed the gap, so the last one is a spare copy and swapping it with
    // itself just drops it.
    RemoveRowWithSwap(last);
}

void FilterListBase::RemoveAtWithSwap(int idx) { RemoveRowWithSwap(idx); }

}  // namespace Brolt::Ecs
