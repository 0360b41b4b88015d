#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/map/RoadSeed.h"
#include "game/screens/map/TravelSystem.h"

namespace BroltGame::Map {
namespace {

TEST(RoadTest, TheSeedHashesTheNamesUtf16Units) {
    const std::pair<const char*, int> cases[] = {
        {"", 371857150}, {"Germany", 871112695}, {"Türkiye", -767743610}, {"a\U0001F3C1", -1805057566}};
    for (const auto& [name, seed] : cases) EXPECT_EQ(RoadSeed(name), seed) << name;
}

TEST(RoadTest, AShortRoadIsStraight) {
    for (const Vector3& end : {Vector3{0.4f, 0, 0}, Vector3{}}) {
        EXPECT_EQ(TravelSystem::GetPath({}, end, 1), (std::vector{Vector3{}, end}));
    }
}

TEST(RoadTest, ALongRoadWandersBetweenItsEndsAsItsSeedSays) {
    const Vector3 end{0, 0, 100};
    const std::vector<Vector3> road = TravelSystem::GetPath({}, end, 7);

    ASSERT_EQ(road.size(), 200);
    EXPECT_EQ(road.front(), Vector3{});
    EXPECT_LT(Distance(road.back(), end), 1e-3f);
    const auto aside = [](Vector3 point) { return std::abs(point.x); };
    const float widest = aside(std::ranges::max(road, {}, aside));
    EXPECT_GT(widest, 1);
    EXPECT_LE(widest, 2.5f);

    EXPECT_EQ(TravelSystem::GetPath({}, end, 7), road);
    EXPECT_NE(TravelSystem::GetPath({}, end, 8), road);
}

}  // namespace
}  // namespace BroltGame::Map
