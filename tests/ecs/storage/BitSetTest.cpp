/*
 * Checks a bit set that grows when a bit is set and that can be compared with a set of another
 * length. Words that the shorter set lacks have to count as zeros, whichever side is shorter.
 */
#include "ecs/storage/BitSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace Brolt::Ecs {
namespace {

BitSet Bits(std::initializer_list<int> indices) {
    BitSet set;
    for (int index : indices) set.SetBit(index);
    return set;
}

TEST(BitSet, OnlySettingABitGrowsIt) {
    BitSet set = Bits({31, 33});
    set.ClearBit(33);
    set.ClearBit(100);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(set.IsSet(i), i == 31) << i;

    set.ClearAll();
    EXPECT_FALSE(set.IsSet(31));
    set.SetAll();
    EXPECT_TRUE(set.IsSet(63));
    // Bit 33 had made the set 64 bits long and clearing bit 100 did not extend it, so SetAll()
    // reaches bit 63 and no further.
    EXPECT_FALSE(set.IsSet(64));
    EXPECT_THROW(set.SetBit(-1), std::out_of_range);
}

TEST(BitSet, ComparesSetsOfDifferentLengths) {
    BitSet longThree = Bits({3, 64});
    // Leaves the set longer than Bits({3}) with the same contents, so the extra zeros must not
    // spoil the subset test.
    longThree.ClearBit(64);
    const struct {
        BitSet left, right;
        bool subset, anyMatching;
    } cases[] = {
        {Bits({}), Bits({3}), true, false},        {Bits({3}), Bits({}), false, false},
        {longThree, Bits({3}), true, true},        {Bits({33}), Bits({1}), false, false},
        {Bits({64}), Bits({0, 64}), true, true},   {Bits({1, 40}), Bits({1}), false, true},
        {Bits({0}), Bits({32, 64}), false, false},
    };

    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(row.left.IsSubsetOf(row.right), row.subset);
        EXPECT_EQ(row.left.AnyMatchingBits(row.right), row.anyMatching);
    }
}

}  // namespace
}  // namespace Brolt::Ecs
