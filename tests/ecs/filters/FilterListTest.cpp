/*
 * Checks that each row of a filter list keeps leading to both components of its own entity while
 * rows are inserted, replaced and removed. Every listed entity holds one letter in lower and in
 * upper case, and Rows() prints them in pairs, so a column that moved without the other breaks a
 * pair such as "aA".
 */
#include "ecs/filters/FilterList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Brolt::Ecs {
namespace {

struct Lower {
    char letter;
};
struct Upper {
    char letter;
};

struct FilterListTest : testing::Test {
    FilterListTest() {
        world.NewEntity().AddComponent<Upper>();  // so that an entity's two slots differ
        for (char letter : {'a', 'b', 'c'}) list.Add(NewLetter(letter));
    }

    Entity NewLetter(char letter) {
        const Entity entity = world.NewEntity();
        entity.AddComponent<Lower>().letter = letter;
        entity.AddComponent<Upper>().letter = static_cast<char>(letter - 'a' + 'A');
        return entity;
    }

    std::string Rows() const {
        std::string rows;
        for (int i = 0; i < list.NumberOfEntities(); ++i) rows += {list.Get1(i).letter, list.Get2(i).letter};
        return rows;
    }

    World world;
    FilterList<Lower, Upper> list{0};
};

TEST_F(FilterListTest, InsertsAndReplacesRowsWithTheirSlots) {
    list.Insert(NewLetter('x'), 0);
    // There are four rows by now, so index 4 is the end and the insertion appends.
    list.Insert(NewLetter('y'), 4);
    list.Replace(NewLetter('z'), 2);
    EXPECT_EQ(Rows(), "xXaAzZcCyY");
}

TEST_F(FilterListTest, RemovesInOrderOrWithASwap) {
    list.Add(NewLetter('d'));
    const Entity a = list.GetEntity(0);
    // The same slot under another generation is another entity, so nothing may be removed.
    EXPECT_FALSE(list.RemoveEntity({a.idx, a.generationId + 1, &world}));

    EXPECT_TRUE(list.RemoveEntity(a));
    EXPECT_EQ(Rows(), "bBcCdD");
    EXPECT_TRUE(list.RemoveEntityWithSwap(list.GetEntity(0)));
    // The last row, d, fills the hole at the front, so c keeps its place.
    EXPECT_EQ(Rows(), "dDcC");
    EXPECT_FALSE(list.RemoveEntityWithSwap(a));
}

TEST_F(FilterListTest, MisuseThrowsAndChangesNothing) {
    EXPECT_THROW(list.Insert(NewLetter('x'), 4), std::out_of_range);
    EXPECT_THROW(list.Insert(Entity::Null, 0), std::logic_error);
    EXPECT_THROW(list.Replace(NewLetter('x'), 3), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(list.RemoveAtWithSwap(3), std::out_of_range);
    EXPECT_EQ(Rows(), "aAbBcC");
}

}  // namespace
}  // namespace Brolt::Ecs
