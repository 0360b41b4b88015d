/*
 * Checks where paint lands on the cloth and how far it spreads. Stations are placed relative to
 * the player's lane, and the cloth is then read along a band or across its width of 6. The assist
 * is turned off so that the stations don't pull the player out of the planned lane.
 */
#include "game/level/painting/PaintSystem.h"
#include "tests/game/level/LevelTest.h"

namespace BroltGame {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using PaintTest = LevelTest;

TEST_F(PaintTest, AStripeGrowsFromTheCarriersAndKeepsItsBandWhenThePlayerTurnsAway) {
    Begin("objects: [{use: Fountain, at: 60, lane: 4, width: 1, assist: false, color: '#ff0000'}]",
          {{0, 5.5f}, {66, -8}});
    RunTo(66);
    EXPECT_THAT(ClothAlong(-1.5f), MatchesRegex("R[4-7][.0-9]* W[.0-9]+"));

    RunTo(90);
    EXPECT_EQ(ClothAlong(-1.5f), "R12");
    // The band is the station's lane minus the player's, 4 - 5.5 = -1.5, and it stays there after
    // the turn to lane -8.
    EXPECT_EQ(ClothAcross(11.9f), "W1 R1 W4");
    EXPECT_THAT(With<PaintSystem::PaintStartedComp>(), IsEmpty());
}

TEST_F(PaintTest, FiveStationsAtWorkTogetherLeaveNoGapsAndLaterPaintCovers) {
    Begin(R"(
objects:
  - {use: Fountain, at: 40, lane: -3.5, width: 3, assist: false, color: "#ff0000"}
  - {use: Brush, at: 41, lane: -1, width: 1, assist: false, color: "#00ff00"}
  - {use: Roller, at: 42, lane: 1, width: 2, assist: false, color: "#0000ff"}
  - {use: Spray, at: 43, lane: 2.75, width: 0.5, assist: false, color: "#ffff00"}
  - {use: Spray, at: 46, lane: 1.5, width: 1, assist: false, color: "#000000"}
  - {use: Fountain, at: 47, lane: 7, width: 2, assist: false, color: "#ff00ff"})");
    RunTo(65);

    // The first fountain covers -5 to -2, of which the cloth from -3 on takes 1. The black spray
    // covers 1 to 2 and hides half of the blue from 0 to 2. The last fountain starts at 6 and
    // misses the cloth.
    EXPECT_EQ(ClothAcross(6), "R1 W0.5 G1 W0.5 B1 K1 W0.5 Y0.5");
    const std::pair<float, std::string> stripes[] = {
        {-2.5f, "R12"}, {-1, "G12"}, {0.5f, "B12"}, {1.5f, "K12"}, {2.75f, "Y12"}};
    for (const auto& [band, stripe] : stripes) EXPECT_EQ(ClothAlong(band), stripe);
}

}  // namespace
}  // namespace BroltGame
