/*
 * Keeps a table of slots through which handles find their objects. Construction takes a free slot
 * and raises its generation, and expiry empties the slot for reuse. A handle {3, 1} therefore
 * finds nothing once slot 3 is in use with generation 2.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 stays empty for the null handle
    std::vector<std::uint32_t> free;
};

// Never destroyed, because objects with static lifetime leave it in no known order.
Table& TheTable() {
    static Table* const table = new Table;
    return *table;
}

}  // namespace

Object* ObjectId::Find() const {
    const Slot& entry = TheTable().slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

Object& ObjectId::Follow() const {
    if (Object* object = Find()) return *object;
    throw std::logic_error(slot == 0 ? "a null reference was followed" : "a destroyed object was used");
}

Object::Object() {
    Table& table = TheTable();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    id.slot = table.free.back();
    table.free.pop_back();

    Slot& entry = table.slots[id.slot];
    entry.object = this;
    id.generation = ++entry.generation;
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor calls this again after an early expiry. Without the test the slot would be
    // freed twice, or taken from its next object.
    if (!id.Find()) return;
    TheTable().slots[id.slot].object = nullptr;
    TheTable().free.push_back(id.slot);
}

}  // namespace Engine
