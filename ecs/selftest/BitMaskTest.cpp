/*
 * Checks bit sets in two ways: two sets filled with the same random bits must contain each other,
 * and fixed pairs must give the listed subset and overlap results. A failed assertion does not
 * stop the run, so one run reports every wrong pair.
 */
#include "ecs/selftest/BitMaskTest.h"

#include <string>
#include <vector>

#include "ecs/storage/BitSet.h"
#include "engine/math/Random.h"

namespace Brolt::Ecs::Tests {

namespace {

BitSet SetOf(const std::vector<int>& bits) {
    BitSet set;
    for (int bit : bits) set.SetBit(bit);
    return set;
}

}  // namespace

bool BitMaskTest::Run() {
    CheckRandomTwins();
    CheckPairs();
    return Passed();
}

void BitMaskTest::CheckRandomTwins() {
    constexpr int Count = 100;
    BitSet a;
    BitSet b;
    for (int i = 0; i < Count; ++i) {
        // Draws may repeat, so this also sets bits that are already set.
        const int bit = Engine::Random::Shared().Range(0, Count);
        a.SetBit(bit);
        b.SetBit(bit);
        Assert(a.IsSet(bit), "Bit " + std::to_string(bit) + " was not set");
    }
    Assert(a.IsSubsetOf(b) && b.IsSubsetOf(a), "Sets of the same bits differ");
}

void BitMaskTest::CheckPairs() {
    struct Pair {
        std::vector<int> first;
        std::vector<int> second;
        bool firstIsSubset;
        bool overlap;
    };
    // Bit 33 catches a set that confuses its words. Folded into 32 bits it would become bit 1, so
    // pair 3 would pass as a subset and pair 5 as an overlap, though both are expected to be
    // false. Bits 31, 32 and 64 lie at the edges of 32-bit and 64-bit words.
    const std::vector<Pair> pairs{
        {{0, 1, 2}, {0, 1, 2, 3}, true, true},  {{0, 1, 2}, {0}, false, true},
        {{0, 1, 2, 3}, {0, 1, 2}, false, true}, {{0, 1, 2, 33}, {0, 1, 2}, false, true},
        {{0, 1, 2, 33}, {33}, false, true},     {{0, 1, 2, 31, 32, 64}, {33}, false, false},
    };

    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BitSet first = SetOf(pairs[i].first);
        const BitSet second = SetOf(pairs[i].second);
        Assert(first.IsSubsetOf(second) == pairs[i].firstIsSubset, "Wrong subset in pair " + std::to_string(i));
        Assert(first.AnyMatchingBits(second) == pairs[i].overlap, "Wrong overlap in pair " + std::to_string(i));
    }
}

}  // namespace Brolt::Ecs::Tests
