#pragma once

#include <vector>

#include "ecs/storage/BitSet.h"
#include "ecs/storage/ComponentPoolIdx.h"

namespace Brolt::Ecs {

/// The component types that a filter demands and forbids.
class FilterMask {
public:
    /// A mask that includes the given types, in that order.
    template <class... TInc>
    static FilterMask Including() {
        FilterMask mask;
        (mask.Include<TInc>(), ...);
        return mask;
    }

    template <class T>
    FilterMask& Include() {
        return Include(ComponentPoolIdx<T>::PoolIdx());
    }
    template <class T>
    FilterMask& Exclude() {
        return Exclude(ComponentPoolIdx<T>::PoolIdx());
    }

    /// Whether an entity with this component mask belongs in the filter.
    bool CompareCompMask(const BitSet& compMask) const;

    /// In the order of inclusion, which is the order of the filter's columns.
    const std::vector<int>& IncludedCompPoolIdxList() const { return includedCompPoolIdxList; }
    const std::vector<int>& ExcludedCompPoolIdxList() const { return excludedCompPoolIdxList; }

private:
    FilterMask& Include(int poolIdx);
    FilterMask& Exclude(int poolIdx);

    BitSet includeMask;
    BitSet excludeMask;
    std::vector<int> includedCompPoolIdxList;
    std::vector<int> excludedCompPoolIdxList;
};

}  // namespace Brolt::Ecs
