/*
 * Stores rows in two parallel arrays: one entity per row, and nComponents pool slots per row in
 * one flat list. Slots are looked up in the world once, when a row is written; later moves copy
 * them within the arrays. Capacity and the number of rows in use are separate, so removal only
 * lowers the count.
 */
#include "ecs/filters/EntityRows.h"

#include <iterator>
#include <stdexcept>

#include "ecs/World.h"
#include "ecs/filters/FilterMask.h"

namespace Brolt::Ecs {
namespace {

const World& WorldOf(Entity entity) {
    if (entity.IsNull()) throw std::logic_error("A null entity cannot have a row");
    return *entity.world;
}

}  // namespace

EntityRows::EntityRows(int initSize, const FilterMask& filterMask)
    : componentPoolIdxMap(filterMask.IncludedCompPoolIdxList()),
      nComponents(static_cast<int>(componentPoolIdxMap.size())) {
    SetCapacity(CheckedLength(initSize));
}

void EntityRows::AppendRow(Entity entity) {
    if (nEntities == std::ssize(entities)) SetCapacity(GrownCapacity(nEntities));
    WriteRow(nEntities, entity);
    // Counted only after the write, so a null entity throws without leaving a half-written row in
    // use.
    ++nEntities;
}

void EntityRows::WriteRow(int row, Entity entity) {
    const World& world = WorldOf(entity);
    for (int column = 0; column < nComponents; ++column) {
        componentIdxList[row * nComponents + column] = world.GetComponentIdx(entity, componentPoolIdxMap[column]);
    }
    entities[row] = entity;
}

void EntityRows::CopyRow(int from, int to) {
    for (int column = 0; column < nComponents; ++column) {
        componentIdxList[to * nComponents + column] = componentIdxList[from * nComponents + column];
    }
    entities[to] = entities[from];
}

void EntityRows::RemoveRowWithSwap(int row) {
    CheckIndex(row, nEntities);
    // The decrement yields the last row's index: with 5 rows, removing row 1 copies row 4 over it.
    // Removing the last row copies it onto itself.
    CopyRow(--nEntities, row);
}

void EntityRows::SetCapacity(int capacity) {
    // The product is formed in long long so that it cannot overflow int before the check. The
    // entities grow last because AppendRow takes their size as the capacity.
    componentIdxList.resize(CheckedLength(static_cast<long long>(capacity) * nComponents));
    entities.resize(capacity);
}

}  // namespace Brolt::Ecs
