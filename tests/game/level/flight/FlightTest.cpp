/*
 * Plays levels in which the player leaves the road, over a ramp to a second road or off a fly goal
 * to the end screen. Each test describes its level as YAML text, runs it until a component or a
 * state shows up, and then checks positions, cloth, reported results or saved diamonds. A
 * bystander touches the station long before the player does, and that early contact must not count
 * as the player's arrival.
 */
#include "engine/core/Time.h"
#include "game/level/flight/FlyLevelEndSystem.h"
#include "game/level/flight/FlyingPointComp.h"
#include "game/level/flight/LevelEndTargetSystem.h"
#include "game/shell/player/PlayerData.h"
#include "scene/contacts/TriggerComp.h"
#include "tests/game/level/LevelTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameResult = Services::ScriptedServices::GameResult;

class FlightTest : public LevelTest {
protected:
    /// Another body, which stands in the trigger at the end of the first road from the start.
    static constexpr const char* Bystander = R"(
  - {at: end - 4, height: 3, layer: Character, components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 1, 6]}]})";

    template <class Station>
    void AwaitContactWith() {
        // The station is looked up once, when the lambda is made, so the level must already hold
        // one at the time of the call.
        RunUntil(
            [station = With<Station>().at(0)] { return station.template HasComponent<TriggerEnteredEventComp>(); });
    }

    /// With a flag of 9 and four diamonds, past a comparison.
    void RunToFlyGoal(const std::string& flagColor, const std::string& targets) {
        // The targets go between the brackets of a YAML list, so an empty string gives a goal
        // without targets. The diamonds stand at 30, 33, 36 and 39. The bystander's text begins
        // with a line break and carries on the list of objects, so it has to come after the last
        // entry.
        Begin("length: 9\nstartColor: '" + flagColor + R"('
objects:
  - {use: Diamond, at: 30, repeat: 4, every: 3}
  - {use: ComparisonStamp, at: 55}
  - {use: FlyGoal, at: end, targets: [)" +
              targets + "]}" + Bystander);
        AwaitContactWith<FlyGoalComp>();
        EXPECT_LT(level->Distance(), 30) << "the bystander comes first";
        RunUntil([this] { return level->HasReachedGoal(); });
    }

    void RunToEndScreen() {
        RunUntil([this] { return level->ShowsEndScreen(); });
    }

    /// After a restart of the program.
    int SavedDiamonds() {
        Restart();
        return PlayerData::NumberOfDiamonds();
    }
};

TEST_F(FlightTest, ARampCarriesThePlayerOverToTheNextRoadInTheSameLane) {
    Begin(std::string(R"(
track: [[0, 0, 0], [0, 0, 30], [0, 1.5, 45], [0, 6, 60]]
objects:
  - {use: Ramp, position: [0, 6, 60]}
  - {use: Spray, on: Landing, at: 100, lane: 4, color: "#ff0000"})") +
              Bystander,
          {{0, 4}});
    AwaitContactWith<FlyingPointComp>();
    EXPECT_LT(level->Distance(), 30) << "the bystander comes first";
    RunUntil([this] { return Player().HasComponent<FlyComp>(); });

    float topSpeed = 0;
    float longestStep = 0;
    Vector3 last = PlayerPosition();
    RunUntil([&] {
        topSpeed = std::max(topSpeed, Walker().speed);
        // The exchange returns the previous position and stores the new one. Both arguments read
        // the same frame, so their order of evaluation doesn't matter. At speed 50 and 60 frames a
        // second a step is about 0.83, so a limit of 1.5 would catch a sudden jump.
        longestStep = std::max(longestStep, Distance(std::exchange(last, PlayerPosition()), PlayerPosition()));
        return !Player().HasComponent<StopSplineWalkerComp>();
    });
    EXPECT_FLOAT_EQ(topSpeed, 50);
    EXPECT_LT(longestStep, 1.5f);
    EXPECT_FLOAT_EQ(Walker().speed, 24);
    EXPECT_EQ(Walker().spline->GetSceneObject().name, "Landing");

    RunTo(120);
    // The spray stands in lane 4, so red in the middle of the cloth shows that the flight kept the
    // lane steered to before it.
    EXPECT_EQ(ClothAcross(6), "W2 R2 W2");
}

TEST_F(FlightTest, AFlagThatBurnsOutScoresItsDiamonds) {
    RunToFlyGoal("#ffffff", "");
    const double takeOff = Time::Elapsed();
    RunUntil([] { return State().levelCompleted; });
    EXPECT_NEAR(Time::Elapsed() - takeOff, 3, 0.05);

    RunToEndScreen();
    EXPECT_FALSE(State().levelFailed);
    EXPECT_THAT(services.gamesFinished, ElementsAre(GameResult{true, 4, "0"}));
    EXPECT_EQ(SavedDiamonds(), 4);
}

TEST_F(FlightTest, ATargetMultipliesTheDiamondsOnceHoweverManyAreTouched) {
    RunToFlyGoal("#ffffff", "{use: Target, on: FlightPath, at: 60, multiplier: 3, repeat: 2, every: 0}");
    RunToEndScreen();

    EXPECT_TRUE(Player().HasComponent<FallingFlagComp>());
    EXPECT_EQ(State().collectedDiamonds, 4);
    // Two targets in one place multiply once: 4 * 3 = 12 diamonds are saved, not 4 * 9 = 36. The
    // result carries the multiplier 3, and the count of collected diamonds stays at 4.
    EXPECT_THAT(services.gamesFinished, ElementsAre(GameResult{true, 3, "0"}));
    EXPECT_EQ(SavedDiamonds(), 12);
}

TEST_F(FlightTest, AFlagThatPassedNoComparisonFallsAndFailsEvenOntoATarget) {
    RunToFlyGoal("#0000ff", "{use: Target, position: [0, -2, 10], multiplier: 3}");
    AwaitContactWith<EndTargetComp>();
    RunToEndScreen();
    // The extra wait gives a late completion the time to show up before the checks that there was
    // none.
    game->Wait(2);

    EXPECT_LT(PlayerPosition().y, -20);
    EXPECT_FALSE(State().levelCompleted);
    EXPECT_THAT(services.gamesFinished, IsEmpty());
    // The diamonds count even after a failure, but the touched target leaves them at 4 instead of
    // 12.
    EXPECT_EQ(PlayerData::NumberOfDiamonds(), 4);
}

}  // namespace
}  // namespace BroltGame
