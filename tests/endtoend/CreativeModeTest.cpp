#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/shell/creative/CreativeHelper.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/Steering.h"

namespace Playtest {
namespace {

using namespace BroltGame;
using namespace CreativeHelper;

/// A straight level with one fountain, whose aim assist draws the runner to lane 0.
class CreativeModeTest : public testing::Test {
protected:
    CreativeModeTest() {
        Resources::Define("data/DefLevelList.yaml", "levels: [Straight]");
        Resources::Define("levels/Straight.yaml", R"(
extends: LevelBase
track: [[0, 0, 0], [0, 0, 200]]
objects: [{use: Fountain, at: 60, color: "#ff0000", width: 1}])");
        SetCreativeMode(true);
    }

    /// Plays the level from its start up to a distance.
    LevelView Run(std::vector<Route::Move> moves, float distance) {
        BootIntoLevel(game, 0);
        const LevelView level = LevelView::Find().value();
        Route route;
        route.moves = std::move(moves);
        Steering finger(route);
        game.WaitUntil(
            [&] {
                finger.Update(level);
                return level.Distance() >= distance;
            },
            "the run");
        return level;
    }

    /// How far the flag's free end lags to the side, just after a swerve.
    float Lag() {
        const FakeFlagComp& flag = Run({{20, 6}}, 26).Player().GetComponent<FakeFlagComp>();
        return std::abs(flag.pointPositions.back().x - flag.pointPositions.front().x);
    }

    float LaneAfterANearMiss() { return Run({{10, 1}}, 62).Player().GetComponent<SplineWalkerComp>().posX; }

    /// The share of the flag's width that has paint anywhere on it, after a swerve under the fountain.
    float PaintedWidth() {
        const auto canvas = Graphics::ReadPixels(Run({{63, 2}}, 90).Canvas());
        std::vector<bool> painted(canvas->Width());
        const std::vector<Color32>& pixels = canvas->Pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == Color32::From(Colors::Red)) painted[i % painted.size()] = true;
        }
        return static_cast<float>(std::ranges::count(painted, true)) / canvas->Width();
    }

    Playthrough game;
};

TEST_F(CreativeModeTest, TheFlagTrailsLikeARopeASpringOrABoard) {
    const float rope = Lag();
    SetFlagPhysicsType(FlagPhysicsTypes::SemiStatic);
    const float spring = Lag();
    SetFlagPhysicsType(FlagPhysicsTypes::Static);
    const float board = Lag();

    EXPECT_GT(rope, spring);
    EXPECT_GT(spring, 0.1f);
    EXPECT_NEAR(board, 0, 0.01f);
}

TEST_F(CreativeModeTest, WithoutAimAssistANearMissStaysOne) {
    EXPECT_NEAR(LaneAfterANearMiss(), 0, 0.1f);
    SetTurnOffAimAssist(true);
    EXPECT_NEAR(LaneAfterANearMiss(), 1, 0.1f);
}

TEST_F(CreativeModeTest, FreePaintFollowsASwerve) {
    SetTurnOffAimAssist(true);
    SetFlagPhysicsType(FlagPhysicsTypes::Static);
    EXPECT_NEAR(PaintedWidth(), 1 / 6.0f, 0.02f);
    SetFreePaintMode(true);
    EXPECT_NEAR(PaintedWidth(), 3 / 6.0f, 0.05f);
}

}  // namespace
}  // namespace Playtest
