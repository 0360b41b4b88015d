#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/Entity.h"
#include "ecs/filters/EntityComponentList.h"
#include "ecs/filters/FilterMask.h"

namespace Brolt::Ecs {

/// The part of every `Filter` that does not depend on its types: the rows and the walk over them.
///
/// While a walk is in progress the rows stand still. Entities that join or leave are queued, and the queue is applied
/// when the outermost walk ends; so a loop may add, remove and destroy freely, but must not read the components of a
/// row that it has removed or destroyed.
class FilterBase {
public:
    class Enumerator;
    struct EndOfWalk {};

    /// Fixed once the filter is constructed.
    FilterMask filterMask;
    const int filterIdx;

    FilterBase(const FilterBase&) = delete;
    FilterBase& operator=(const FilterBase&) = delete;
    virtual ~FilterBase();

    int NumberOfEntities() const { return entityComponentList.NumberOfEntities(); }
    bool IsEmpty() const { return NumberOfEntities() == 0; }

    /// Throws std::out_of_range unless row i is in use.
    Entity GetEntity(int i) const {
        CheckRow(i);
        return entityComponentList.GetEntity(i);
    }

    /// For `for (int i : filter)`, which yields the rows.
    Enumerator begin();
    EndOfWalk end() const { return {}; }
    /// A walk to step by hand; it stands before the first row.
    Enumerator GetEnumerator();

    bool IsEntityCompatible(const BitSet& componentMask) const { return filterMask.CompareCompMask(componentMask); }

protected:
    FilterBase(int filterIdx, FilterMask mask);

    /// This is the inner loop of every system, so the rows' width comes as a constant.
    template <int Columns>
    int GetComponentIdx(int i, int componentOrder) const {
        CheckRow(i);
        return entityComponentList.ComponentIdxList()[i * Columns + componentOrder];
    }

private:
    /// Only the world decides who is a member, so a row in use always holds slots that exist.
    friend class World;

    struct Operation {
        Entity entity;
        bool addOperation;
    };

    void CheckRow(int i) const {
        if (i < 0 || i >= NumberOfEntities()) ThrowRowNotInUse(i);
    }
    [[noreturn]] void ThrowRowNotInUse(int i) const;

    void OnAddEntity(Entity entity);
    void OnRemoveEntity(Entity entity);

    void Lock() { ++iteratorLock; }
    void Unlock();
    void ApplyOrQueue(Operation operation);

    int iteratorLock = 0;  // the number of walks in progress
    EntityComponentList entityComponentList;
    std::vector<Operation> delayedOperations;
};

/// One walk over a filter. It holds the rows still until it is disposed of or destroyed.
class FilterBase::Enumerator {
public:
    Enumerator(const Enumerator&) = delete;
    Enumerator& operator=(const Enumerator&) = delete;
    ~Enumerator() noexcept(false) { Dispose(); }

    bool MoveNext() { return ++idx < numberOfEntities; }
    int Current() const { return idx; }
    void Reset() { idx = BeforeFirstRow; }
    void Dispose() {
        if (filter) std::exchange(filter, nullptr)->Unlock();
    }

    int operator*() const { return idx; }
    void operator++() { ++idx; }
    bool operator==(EndOfWalk) const { return idx >= numberOfEntities; }

private:
    friend class FilterBase;

    static constexpr int BeforeFirstRow = -1;

    Enumerator(FilterBase& walked, int row) : filter(&walked), numberOfEntities(walked.NumberOfEntities()), idx(row) {
        walked.Lock();
    }

    FilterBase* filter;
    int numberOfEntities;
    int idx;
};

inline FilterBase::Enumerator FilterBase::begin() { return {*this, 0}; }

inline FilterBase::Enumerator FilterBase::GetEnumerator() { return {*this, Enumerator::BeforeFirstRow}; }

/// Whether F is a filter class that a world can make.
template <class F>
inline constexpr bool IsFilter = std::is_base_of_v<FilterBase, F> && !std::is_same_v<std::remove_cv_t<F>, FilterBase>;

}  // namespace Brolt::Ecs
