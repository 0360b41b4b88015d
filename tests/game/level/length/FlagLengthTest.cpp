/*
 * Checks how gates, saws, pickups and helpers change the flag's length, its paint and the carriers
 * behind it. A run passes the stations, and then the cloth is read as a string of colours and
 * lengths from the carriers outwards. New cloth comes in at the far end or, with helpers, next to
 * the carriers, and paint already there keeps its order.
 */
#include "game/level/carriers/PlayerComp.h"
#include "scene/binding/EntityExtensions.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/Poses.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;
using Testing::IsAt;

class FlagLengthTest : public LevelTest {
protected:
    // Local positions leave out how far the player has run, so rows can be compared with fixed
    // numbers.
    static std::vector<Vector3> PlacesOf(const std::vector<Entity>& carriers) {
        std::vector<Vector3> places;
        for (const Entity carrier : carriers) places.push_back(EntityExtensions::GetTransform(carrier).LocalPosition());
        return places;
    }
};

TEST_F(FlagLengthTest, PaintStaysOnItsPartOfTheClothThroughEveryChange) {
    // The text ends in an open YAML merge key, so the appended station becomes an object at 50.
    // The stamp at 35 has by then marked both units of the 6 long flag.
    const std::string stamped = R"(
length: 6
startColor: "#0000ff"
objects:
  - {use: Stamp, at: 35, symbol: stamps/corner.svg}
  - at: 50
    <<: )";
    // A piece's picture lies with its top towards the carriers, and Estonia's is blue over black over white.
    const std::pair<std::string, std::string> cases[] = {
        {"{use: MultiplyGate, number: 3}", "R1.5 B1.5 R1.5 B1.5 W12"},
        {"{use: MultiplyGate, number: 1}", "R1.5 B1.5 R1.5 B1.5 W6"},
        {"{use: AddGate, number: 2}", "R1.5 B1.5 R1.5 B1.5 W6"},
        {"{use: AddGate, number: 0}", "R1.5 B1.5 R1.5 B1.5 W3"},
        {"{use: SubtractGate}", "R1.5 B1.5"},
        {"{use: SubtractGate, number: 3}", "R1.5 B1"},
        {"{use: Saw}", "R1.5 B1"},
        {"{use: FlagPickup, length: 4}", "R1.5 B1.5 R1.5 B1.5 W4"},
        {"{use: FlagPickup, picture: flags/estonia.svg}", "R1.5 B1.5 R1.5 B2.5 K1 W1"},
        {"{use: Helpers, picture: flags/estonia.svg}", "B1 K1 W1 R1.5 B1.5 R1.5 B1.5"},
        {"{use: Helpers, length: 2, repeat: 2, every: 0}", "W4 R1.5 B1.5 R1.5 B1.5"},
    };
    for (const auto& [station, cloth] : cases) {
        Begin(stamped + station);
        RunTo(80);
        EXPECT_EQ(ClothAlong(-1), cloth) << station;
    }
}

TEST_F(FlagLengthTest, GatesEnteredTogetherMultiplyThenAddThenSubtract) {
    Begin(R"(
length: 6
objects:
  - {use: SubtractGate, at: 40, lane: -2, number: 3}
  - {use: AddGate, at: 40, lane: 1}
  - {use: MultiplyGate, at: 40, lane: 2})");
    const WaveEffectParamComp& wave = Player().GetComponent<WaveEffectParamComp>();
    RunUntil([&] { return wave.waveNumber > 7.9f; });
    RunTo(85);

    // The order shows in the result: adding before multiplying would give (6 + 3) * 2 - 9 = 9.
    EXPECT_EQ(Flag().length, 6 * 2 + 3 - 9);
    EXPECT_FLOAT_EQ(Walker().posX, -2);
    EXPECT_NEAR(wave.waveNumber, 4, 1e-4f);
}

TEST_F(FlagLengthTest, ASubtractionThatLengthensATooShortFlagAddsWhite) {
    Begin("startColor: '#0000ff'\nobjects: [{use: SubtractGate, at: 35}]");
    Flag().length = 2;
    RunTo(40);
    // The shortest length of 2.5 applies even to a flag that is below it, so subtracting adds 0.5
    // here.
    EXPECT_EQ(ClothAlong(0), "B2 W0.5");
}

TEST_F(FlagLengthTest, HelpersLeadTheRowsWhichStandUpAsColumnsAfterTheJump) {
    Begin("objects: [{use: Helpers, at: 40}, {use: JumpGoal, at: end}]");
    RunTo(80);
    // The list is copied, so both checks look at the same entities in the same order. What was one
    // row behind another becomes one carrier above another, 5 apart, with x unchanged.
    const std::vector<Entity> carriers = Player().GetComponent<PlayerComp>().characterEntities;
    EXPECT_THAT(PlacesOf(carriers), ElementsAre(IsAt(Vector3(-3.5f, 0, -3.61f)), IsAt(Vector3(3.5f, 0, -3.61f)),
                                                IsAt(Vector3(-3.5f, 0, -1.11f)), IsAt(Vector3(3.5f, 0, -1.11f))));

    RunUntil([] { return State().jumped; });
    game->Wait(1);
    EXPECT_THAT(PlacesOf(carriers), ElementsAre(IsAt(Vector3(-3.5f, 5, 0)), IsAt(Vector3(3.5f, 5, 0)),
                                                IsAt(Vector3(-3.5f, 0, 0)), IsAt(Vector3(3.5f, 0, 0))));
}

}  // namespace
}  // namespace BroltGame
