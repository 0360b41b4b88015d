/*
 * Plays one level from start to end screen and gathers its outcome. A LevelRun steers along the
 * route until the goal, then only watches, while both phases feed the same shot series and
 * comparison watch each frame. What the ending may change is read between the two phases, and the
 * rest once the end screen is up.
 */
#include "tools/playtest/LevelRun.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "tools/playtest/ComparisonWatch.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/ShotSeries.h"
#include "tools/playtest/Steering.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float LongestRun = 180;    // seconds
constexpr float LongestEnding = 90;  // seconds

/// The canvas has the carriers at its bottom row; the picture has them at the top.
void SaveCanvas(const RenderTexture& canvas, const std::string& path) {
    if (path.empty()) return;
    RenderTexture flipped(canvas.Width(), canvas.Height());
    // Scale -1 with offset 1 turns a height v into 1 - v, so a row at 0.25 is taken from 0.75.
    Graphics::Blit(canvas, flipped, {1, -1}, {0, 1});
    Graphics::ReadPixels(flipped)->SavePng(path);
}

class LevelRun {
public:
    LevelRun(Playthrough& game, const LevelView& level)
        : game(game), level(level), name(fmt::format("level-{:02}", level.Outcome().level)), shots(game, name) {}

    LevelOutcome Play(const Route& route) {
        game.Shoot(name + "-start");
        const double startTime = Time::Elapsed();
        RunToGoal(route);
        const double goalTime = Time::Elapsed();
        // Taken before WatchEnding, because the outcome reports the flag as it was at the goal;
        // the canvas is saved here for the same moment.
        const float length = level.FlagLength();
        SaveCanvas(level.Canvas(), game.ShotPath(name + "-canvas"));

        WatchEnding();
        LevelOutcome outcome = level.Outcome();
        outcome.length = length;
        outcome.units = comparisons.Percentages();
        // With a start at 10 s, the goal at 40 s and the end screen at 52 s, a jump ending reports
        // 30 s and a fly ending 42 s.
        outcome.seconds = (outcome.flyEnding ? Time::Elapsed() : goalTime) - startTime;

        game.Wait(PopupSeconds);
        game.Shoot(name + "-end");
        return outcome;
    }

private:
    void RunToGoal(const Route& route) {
        Steering steering(route);
        game.WaitUntil([&] { return !level.IsBehindStartScreen(); }, "a touch in the middle to start the run", 1);

        // WaitUntil calls its condition once before each frame, so watching and steering happen
        // inside the condition itself.
        const auto steerToGoal = [&] {
            Watch();
            steering.Update(level);
            return level.HasReachedGoal();
        };
        game.WaitUntil(steerToGoal, "the goal", LongestRun);
    }

    void WatchEnding() {
        const auto watchToEnd = [&] {
            Watch();
            return level.ShowsEndScreen();
        };
        game.WaitUntil(watchToEnd, "an end screen", LongestEnding);
    }

    // Has to run in both phases: a comparison that shows up during the ending still replaces the
    // percentages.
    void Watch() {
        shots.Update();
        comparisons.Update(level.GetWorld());
    }

    Playthrough& game;
    LevelView level;
    std::string name;
    // Built from `name`, so it must stay declared after it.
    ShotSeries shots;
    ComparisonWatch comparisons;
};

}  // namespace

LevelOutcome PlayLevel(Playthrough& game, const Route& route) {
    const std::optional<LevelView> level = LevelView::Find();
    if (!level) throw Stuck(fmt::format("scene '{}' is no level", SceneLoading::ActiveScene()));
    return LevelRun(game, *level).Play(route);
}

// The route is loaded before PlayLevel looks for a level, so a scene without a route file ends in
// a ContentError, not in Stuck.
LevelOutcome WinLevel(Playthrough& game) { return PlayLevel(game, Route::Winning(SceneLoading::ActiveScene())); }

}  // namespace Playtest
