/*
 * Checks an array that hands out slots to write into and whose removals lower the count without
 * wiping the value. The caller of Add() therefore has to overwrite what it gets, since an old
 * element may still be in it.
 */
#include "ecs/storage/DynamicArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Brolt::Ecs {
namespace {

DynamicArray<char> Letters(const std::string& text) {
    // Starts with no capacity, so that the first letter also tests growth from zero.
    DynamicArray<char> letters(0);
    for (char letter : text) letters.Add() = letter;
    return letters;
}

std::string Text(const DynamicArray<char>& letters) { return {letters.begin(), letters.end()}; }

bool IsCapital(char& letter) { return letter >= 'A' && letter <= 'Z'; }

TEST(DynamicArray, DoublesOnlyWhenFullAndKeepsItsElements) {
    DynamicArray<std::string> words(2);
    words.Add() = "one";
    words.Push() = "two";
    EXPECT_EQ(words.Capacity(), 2);

    EXPECT_EQ(words.Add(), "");
    EXPECT_EQ(words.Capacity(), 4);
    EXPECT_EQ(words[0] + words[1], "onetwo");
}

TEST(DynamicArray, ADroppedSlotKeepsItsValueForTheNextAdd) {
    DynamicArray<char> letters = Letters("abc");
    letters.Pop();
    // Indexing is limited by the capacity and not by the count, so the dropped slot can still be
    // read.
    EXPECT_EQ(letters[2], 'c');
    EXPECT_EQ(letters.Add(), 'c');

    letters.numberOfItems = 0;
    EXPECT_EQ(letters.Add(), 'a');
}

TEST(DynamicArray, RemovalsMoveTheLastElementIntoTheHole) {
    const struct {
        // In "MbN" the N moves into the place of M and has to be tested there again, or
        // RemoveIfAll would leave "Nb", which is right only for RemoveIfFirst.
        std::string before, withoutAll, withoutFirst;
    } cases[] = {{"aMbNc", "acb", "acbN"}, {"MbN", "b", "Nb"}, {"MN", "", "N"}, {"ab", "ab", "ab"}, {"", "", ""}};

    for (const auto& [before, withoutAll, withoutFirst] : cases) {
        DynamicArray<char> letters = Letters(before);
        DynamicArray<char> copy = letters;
        letters.RemoveIfAll(IsCapital);
        copy.RemoveIfFirst(IsCapital);
        EXPECT_EQ(Text(letters), withoutAll) << before;
        EXPECT_EQ(Text(copy), withoutFirst) << before;
    }
}

TEST(DynamicArray, MisuseThrows) {
    DynamicArray<char> letters(4);
    EXPECT_THROW(letters[4], std::out_of_range);
    EXPECT_THROW(letters[-1], std::out_of_range);
    EXPECT_THROW(letters.RemoveLast(), std::out_of_range);
    EXPECT_THROW(DynamicArray<char>(-1), std::length_error);

    // The count is a public field, so it can be set beyond the capacity of 4; adding and iterating
    // then have to throw.
    letters.numberOfItems = 5;
    EXPECT_THROW(letters.Add(), std::out_of_range);
    EXPECT_THROW(Text(letters), std::out_of_range);
}

}  // namespace
}  // namespace Brolt::Ecs
