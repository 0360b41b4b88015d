/*
 * Keeps a set of integers as bits in 32-bit words: index 37 is bit 5 of word 1. The methods that
 * take an index pass it through `WordOf` first, which refuses negative ones. Only `SetBit` adds
 * words; the others treat a missing word as zeros, so sets of different lengths can be compared.
 */
#include "ecs/storage/BitSet.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Brolt::Ecs {
namespace {

constexpr int BitSize = 31;  // the mask that selects an index's bit within its word
constexpr int ByteSize = 5;  // the shift that selects its word

std::size_t WordOf(int index) {
    // Without this, -1 would become the largest size_t, and `word + 1` in `SetBit` would wrap to 0
    // and empty the vector just before the write.
    if (index < 0) throw std::out_of_range("A bit's index is negative");
    return index >> ByteSize;
}

std::uint32_t BitOf(int index) { return 1u << (index & BitSize); }

}  // namespace

bool BitSet::IsSet(int index) const {
    const std::size_t word = WordOf(index);
    return word < bits.size() && (bits[word] & BitOf(index)) != 0;
}

void BitSet::SetBit(int index) {
    const std::size_t word = WordOf(index);
    if (word >= bits.size()) bits.resize(word + 1);
    bits[word] |= BitOf(index);
}

void BitSet::ClearBit(int index) {
    const std::size_t word = WordOf(index);
    if (word < bits.size()) bits[word] &= ~BitOf(index);
}

void BitSet::SetAll() { std::fill(bits.begin(), bits.end(), ~0u); }

void BitSet::ClearAll() { std::fill(bits.begin(), bits.end(), 0u); }

bool BitSet::IsSubsetOf(const BitSet& other) const {
    for (std::size_t word = 0; word < bits.size(); ++word) {
        const std::uint32_t others = word < other.bits.size() ? other.bits[word] : 0;
        // A bit that is set here and not in `other` settles it: {1, 40} is no subset of {1}, as 40
        // lies in a word that `other` lacks.
        if ((bits[word] & ~others) != 0) return false;
    }
    return true;
}

bool BitSet::AnyMatchingBits(const BitSet& other) const {
    const std::size_t commonWords = std::min(bits.size(), other.bits.size());
    for (std::size_t word = 0; word < commonWords; ++word) {
        if ((bits[word] & other.bits[word]) != 0) return true;
    }
    return false;
}

}  // namespace Brolt::Ecs
