/*
 * Checks a table with integer keys that grows only on Set() and answers a key beyond its end with
 * the empty value.
 */
#include "ecs/storage/UniqueIdDic.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Brolt::Ecs {
namespace {

TEST(UniqueIdDic, GrowsToExactlyTheKeyStoredAndReadsTheEmptyValueBeyond) {
    UniqueIdDic<int> table(-1, 64);
    table.Set(5) = 3;
    EXPECT_EQ(table.Get(64), -1);
    EXPECT_EQ(table.Length(), 64);

    table.Set(100) = 7;
    EXPECT_EQ(table.Length(), 101);
    EXPECT_EQ(table.Get(5), 3);
    // Keys that the growth passed over read 0, not the empty value -1.
    EXPECT_EQ(table.Get(99), 0);
    EXPECT_EQ(table.Get(100), 7);
    EXPECT_EQ(table.Get(101), -1);

    table.Remove(5);
    EXPECT_EQ(table.Get(5), -1);
}

TEST(UniqueIdDic, KeysOutsideItsLimitsThrow) {
    UniqueIdDic<int> table(-1, 0);
    EXPECT_THROW(table.Get(-1), std::out_of_range);
    EXPECT_THROW(table.Set(-1), std::out_of_range);
    // The table has length 0, and Remove() does not grow it, so even key 0 is outside.
    EXPECT_THROW(table.Remove(0), std::out_of_range);
}

}  // namespace
}  // namespace Brolt::Ecs
