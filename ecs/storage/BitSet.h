#pragma once

#include <cstdint>
#include <vector>

namespace Brolt::Ecs {

/// A growable set of small non-negative integers. Bits beyond its words count as clear.
class BitSet {
public:
    bool IsSet(int index) const;
    void SetBit(int index);
    void ClearBit(int index);

    /// Sets the bits of the words that exist; the set does not grow.
    void SetAll();
    void ClearAll();

    bool IsSubsetOf(const BitSet& other) const;
    bool AnyMatchingBits(const BitSet& other) const;

private:
    std::vector<std::uint32_t> bits = std::vector<std::uint32_t>(1);
};

}  // namespace Brolt::Ecs
