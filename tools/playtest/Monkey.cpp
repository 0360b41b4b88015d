/*
 * Plays the game with random input drawn from a seed, to find screens that nothing leaves. After
 * booting, each round may follow the winning route for a while, then does one random act and
 * checks that scenes still change. The frame budget is checked before each act, so that the last
 * frames can be run off without input.
 */
#include "tools/playtest/Monkey.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/loop/SceneLoading.h"
#include "engine/math/Random.h"
#include "services/Services.h"
#include "tools/playtest/LevelView.h"
#include "tools/playtest/Navigation.h"
#include "tools/playtest/Steering.h"
#include "tools/playtest/UnreliablePublisher.h"

namespace Playtest {
namespace {

using namespace Engine;

class Monkey {
public:
    Monkey(Playthrough& game, int seed, int lastFrame) : game(game), random(seed), lastFrame(lastFrame) {
        // The publisher gets the same seed, and is in place before Play boots the game; the
        // destructor takes it out again.
        Services::InstallPublisher(std::make_shared<UnreliablePublisher>(seed));
    }
    ~Monkey() { Services::InstallPublisher(nullptr); }

    void Play() {
        Boot(game);
        // Starts an act only if the longest possible one still fits, so the run does not overshoot
        // `lastFrame`.
        while (FramesLeft() > MostFramesOfAnAct()) {
            PerhapsFollowTheRoute();
            Act();
            CheckProgress();
        }
        game.Step(FramesLeft());
    }

private:
    // Seconds.
    static constexpr float LongestDrag = 1;
    static constexpr float LongestPause = 0.5f;
    static constexpr double LongestRoute = 60;
    static constexpr double Patience = 300;

    int FramesLeft() const { return lastFrame - static_cast<int>(Time::FrameCount()); }

    /// By luck alone it would hardly ever see the screens of a won level.
    void PerhapsFollowTheRoute() {
        const std::optional<LevelView> level = RunningLevel();
        const int load = SceneLoading::LoadCount();
        // The order matters: without a running level the load is not marked, so the coin is tossed
        // later, once the run has begun. After that toss the same load never gets another.
        if (!level || std::exchange(lastRunLoad, load) == load || Chance(0.5f)) return;

        Steering steering(Route::Winning(SceneLoading::ActiveScene()));
        const double end = Time::Elapsed() + LongestRoute;
        // The load count is compared before HasReachedGoal is asked, because the view throws once
        // its scene has gone.
        while (FramesLeft() > MostFramesOfAnAct() && Time::Elapsed() < end && SceneLoading::LoadCount() == load &&
               !level->HasReachedGoal()) {
            steering.Update(*level);
            game.Step();
        }
    }

    void Act() {
        // Outside a run this makes half of the acts button taps, a quarter taps anywhere and a
        // quarter drags.
        if (Chance(ButtonChance())) {
            TapAButton();
        } else if (Chance(0.5f)) {
            game.Tap(AnyPoint());
        } else {
            // Drawn in separate statements to fix their order; as arguments of one call they could
            // be drawn in either order, and a seed would not repeat reliably.
            const Vector2 from = AnyPoint();
            const Vector2 to = AnyPoint();
            game.Drag(from, to, random.Range(0.0f, LongestDrag));
        }
        if (Chance(0.5f)) game.Wait(random.Range(0.0f, LongestPause));
    }

    static int MostFramesOfAnAct() {
        constexpr int ForPressesAndRounding = 6;
        // At 60 frames a second this is about 90 frames for drag and pause, plus 6.
        return static_cast<int>((LongestDrag + LongestPause) / Time::DeltaTime()) + ForPressesAndRounding;
    }

    /// Every screen leads to a scene switch sooner or later, so a long time without one means a dead end.
    void CheckProgress() {
        // `exchange` hands back the count of the previous check, so any difference means that a
        // scene was loaded since then.
        if (std::exchange(loadCount, SceneLoading::LoadCount()) != SceneLoading::LoadCount())
            lastSwitch = Time::Elapsed();
        if (Time::Elapsed() - lastSwitch < Patience) return;
        game.Shoot("stuck");
        throw Stuck(fmt::format("nothing left scene '{}' in {} s", SceneLoading::ActiveScene(), Patience));
    }

    bool Chance(float probability) { return random.Value() < probability; }

    static std::optional<LevelView> RunningLevel() {
        const std::optional<LevelView> level = LevelView::Find();
        return level && !level->IsBehindStartScreen() && !level->ShowsEndScreen() ? level : std::nullopt;
    }

    /// Aiming at the restart button as readily as at any other, it would never finish a run.
    static float ButtonChance() { return RunningLevel() ? 0.005f : 0.5f; }

    Vector2 AnyPoint() { return Screen::Size() * Vector2{random.Value(), random.Value()}; }

    /// Often twice in a row, as impatient players do.
    void TapAButton() {
        const std::vector<Vector2> buttons = ReachableButtons(AnyButton());
        if (buttons.empty()) return game.Step();

        // The upper bound of the integer Range has to be exclusive for this index to stay valid.
        const Vector2& button = buttons[random.Range(0, static_cast<int>(buttons.size()))];
        game.Tap(button);
        if (Chance(0.25f)) game.Tap(button);
    }

    Playthrough& game;
    Random random;
    int lastFrame;
    int loadCount = 0;
    int lastRunLoad = 0;
    double lastSwitch = 0;
};

}  // namespace

void PlayAtRandom(Playthrough& game, int seed, int frames) { Monkey(game, seed, frames).Play(); }

}  // namespace Playtest
