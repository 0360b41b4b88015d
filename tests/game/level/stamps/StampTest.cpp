/*
 * Checks stamps and comparisons, which mark the flag unit by unit. The player runs through the
 * stations, and the cloth is read along the left or right half or across, with K for a failure
 * mark and G for a pass mark. A unit is 3 long by default and 12 with the plain white flag, which
 * is why the same stations mark different places.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/stamps/ComparisonGateSystem.h"
#include "game/level/stamps/ComparisonStampSystem.h"
#include "game/level/stamps/StampComp.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using Testing::IsAt;
using testing::IsEmpty;
using StampTest = LevelTest;

TEST_F(StampTest, AStampDrawsThePlayerInAndPrintsEveryUnitUpright) {
    Begin("length: 7.5\nobjects: [{use: Stamp, at: 50, lane: -5, symbol: stamps/corner.svg}]", {{0, -3}});
    const Transform& head = *With<StampComp>().at(0).GetComponent<StampComp>().stampTransform;
    const Vector3 raised = head.Position();
    RunTo(53);
    // At this distance one unit is printed and the rest is still white, so units are stamped one
    // after another.
    EXPECT_EQ(ClothAlong(-1), "R1.5 W6");

    RunTo(70);
    // The 7.5 long flag has two and a half units, and the last half still takes the red part of
    // the stamp, which fills the first 1.5 of a unit.
    EXPECT_EQ(ClothAlong(-1), "R1.5 W1.5 R1.5 W1.5 R1.5");
    EXPECT_EQ(ClothAcross(1), "R3 W3");
    EXPECT_FLOAT_EQ(Walker().posX, -5);
    EXPECT_THAT(head.Position(), IsAt(raised));
}

TEST_F(StampTest, AComparisonStampMarksEachUnitByItsOwnScore) {
    Begin(R"(
length: 6
startColor: "#0000ff"
objects:
  - {use: AddGate, at: 40, lane: 5}
  - {use: ComparisonStamp, at: 60})",
          {{0, 5}});
    RunTo(66);
    EXPECT_FALSE(State().comparisonPassed);

    RunTo(75);
    // Six of blue fail twice and the 3 of white added at the gate pass. One passing unit is enough
    // for the comparison as a whole.
    EXPECT_EQ(ClothAlong(-1), "K1.5 B1.5 K1.5 B1.5 G1.5 W1.5");
    EXPECT_EQ(ClothAlong(1), "B6 W3");
    EXPECT_TRUE(State().comparisonPassed);
    EXPECT_FLOAT_EQ(Walker().posX, 0);
}

TEST_F(StampTest, AComparisonGateGivesASmallPassMarkAndALargeFailureMark) {
    Begin(R"(
settings: {flag: flags/white.svg}
startColor: "#0000ff"
objects:
  - {use: AddGate, at: 35}
  - {use: ComparisonGate, at: 50})");
    const auto light = [this] {
        const auto& gate = With<ComparisonGateComp>().at(0).GetComponent<ComparisonGateComp>();
        return gate.effectMeshRenderer->SharedMaterial()->GetFloat("_ColorSwapper");
    };
    RunTo(58);
    EXPECT_EQ(light(), 0);

    RunTo(80);
    // The first unit is 12 of blue, with a failure mark 3 long that starts 3 in. The added 12 of
    // white get a pass mark 1.5 long that starts 0.3 in and lies off this band, so it shows in the
    // next two checks.
    EXPECT_EQ(ClothAlong(-1), "B3 K3 B6 W12");
    EXPECT_EQ(ClothAlong(1), "B12 W0.3 G1.5 W10.2");
    EXPECT_EQ(ClothAcross(13), "W2.7 G1.5 W1.8");
    EXPECT_EQ(light(), 1);
}

TEST_F(StampTest, AUnitGainedDuringAComparisonFails) {
    Begin("length: 6\nobjects: [{use: ComparisonStamp, at: 50}, {use: AddGate, at: 53, number: 2}]");
    RunTo(70);
    // The white cloth would match the target, but the two units added at 53 joined after the
    // comparison began at 50 and are marked as failed.
    EXPECT_EQ(ClothAlong(-1), "G1.5 W1.5 G1.5 W1.5 K1.5 W1.5 K1.5 W1.5");
    EXPECT_THAT(With<ComparisonStampSystem::ActivatedComp>(), IsEmpty());

    Begin("settings: {flag: flags/white.svg}\nobjects: [{use: ComparisonGate, at: 40}, {use: AddGate, at: 45}]");
    RunTo(70);
    // The second unit starts at 12, so its failure mark covers 15 to 18.
    EXPECT_EQ(ClothAlong(-1), "W15 K3 W6");
    EXPECT_THAT(With<ComparisonGateSystem::ActivatedComp>(), IsEmpty());
}

TEST_F(StampTest, OnlyTheNearerStationOfAChoiceActsEvenWhenThePlayerTouchesBoth) {
    const std::string choice = R"(
length: 6
objects:
  - use: ChoiceGate
    at: 50
    left: {use: Stamp, symbol: stamps/corner.svg, BoxCollider: {size: [24, 6, 1]}}
    right: {use: AddGate, BoxCollider: {size: [24, 6, 1]}})";
    // Colliders 24 wide make the player touch both stations in either lane. Lane 0 goes to the
    // left one, unlike at the flag choice, where the middle counts as right. The cloth shows that
    // the other station did nothing: 6 long with the stamp, 9 and unmarked with the gate.
    const std::tuple<float, std::string, float> cases[] = {{0, "R1.5 W1.5 R1.5 W1.5", -6}, {0.5f, "W9", 6}};
    for (const auto& [lane, cloth, endsIn] : cases) {
        Begin(choice, {{0, lane}});
        RunTo(65);
        EXPECT_EQ(ClothAlong(-1), cloth);
        EXPECT_FLOAT_EQ(Walker().posX, endsIn);
    }
}

}  // namespace
}  // namespace BroltGame
