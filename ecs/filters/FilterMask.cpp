/*
 * Holds each side of a filter's condition twice: as bits for the membership test, and as a list
 * that keeps the order.
 */
#include "ecs/filters/FilterMask.h"

namespace Brolt::Ecs {

bool FilterMask::CompareCompMask(const BitSet& compMask) const {
    // Including {1, 2} and excluding {5} accepts {1, 2, 7} but rejects {1, 2, 5} and {1}.
    return includeMask.IsSubsetOf(compMask) && !excludeMask.AnyMatchingBits(compMask);
}

FilterMask& FilterMask::Include(int poolIdx) {
    includedCompPoolIdxList.push_back(poolIdx);
    includeMask.SetBit(poolIdx);
    return *this;
}

FilterMask& FilterMask::Exclude(int poolIdx) {
    excludedCompPoolIdxList.push_back(poolIdx);
    excludeMask.SetBit(poolIdx);
    return *this;
}

}  // namespace Brolt::Ecs
