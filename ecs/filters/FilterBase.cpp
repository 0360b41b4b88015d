/*
 * Applies membership changes at once while no walk is running, and queues them otherwise.
 * Notifications and the replay in Unlock both pass through ApplyOrQueue, so the lock count alone
 * decides which happens.
 */
#include "ecs/filters/FilterBase.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Brolt::Ecs {
namespace {

constexpr int InitialRows = 32;
constexpr int InitialDelayedOperations = 10;

}  // namespace

// The rows are built from the member filterMask, which is declared before them; the parameter has
// been moved from by then.
FilterBase::FilterBase(int filterIdx, FilterMask mask)
    : filterMask(std::move(mask)), filterIdx(filterIdx), entityComponentList(InitialRows, filterMask) {
    delayedOperations.reserve(InitialDelayedOperations);
}

FilterBase::~FilterBase() = default;

void FilterBase::OnAddEntity(Entity entity) { ApplyOrQueue({entity, true}); }

void FilterBase::OnRemoveEntity(Entity entity) { ApplyOrQueue({entity, false}); }

void FilterBase::ThrowRowNotInUse(int i) const {
    throw std::out_of_range("Row " + std::to_string(i) + " is not among the " + std::to_string(NumberOfEntities()) +
                            " rows of filter " + typeid(*this).name());
}

void FilterBase::Unlock() {
    if (--iteratorLock > 0) return;
    // The count is 0 here, so each operation is applied and none is pushed onto the list being
    // iterated. The queued order matters, as one entity may join and leave in the same walk.
    for (const Operation& operation : delayedOperations) ApplyOrQueue(operation);
    delayedOperations.clear();
}

void FilterBase::ApplyOrQueue(Operation operation) {
    if (iteratorLock > 0) {
        delayedOperations.push_back(operation);
    } else if (operation.addOperation) {
        entityComponentList.AddEntity(operation.entity);
    } else {
        entityComponentList.RemoveEntity(operation.entity);
    }
}

}  // namespace Brolt::Ecs
