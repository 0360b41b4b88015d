/*
 * Runs the real application one frame at a time and plays the part of the finger on the screen.
 * Waits and drags all advance the game through Step, which also times each frame and sorts it into
 * loading or play. Time is the game's clock, so durations are counted in simulated frames.
 * TakeMeasurements hands over what has gathered since the last call and starts afresh.
 */
#include "tools/playtest/Playthrough.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/content/ContentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/SceneLoading.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/save/DataManager.h"
#include "game/Launch.h"
#include "game/shell/flow/SceneLoaderMono.h"
#include "tools/playtest/Route.h"

namespace Playtest {

using namespace Engine;

namespace {

// The boot scene counts as loading even without the loader object.
bool IsLoading() {
    return SceneLoading::ActiveScene() == BroltGame::Launch::BootScene ||
           Scene::FindObjectOfType<Game::CustomSceneManager::SceneLoaderMono>();
}

}  // namespace

Options::Options() : application(BroltGame::Launch::DefaultOptions()) {
    application.contentDir = PROJECT_DIR "/content";
    application.language = "en";
    application.offscreen = true;
    application.simulatedFrameRate = 60;
}

// The members' order of declaration matters here: the error count is read before the application
// starts, so errors during start-up are part of the first measurements, and the temporary folder
// exists before Completed asks for its path.
Playthrough::Playthrough(const Options& options)
    : options(options), errorsTaken(Log::ErrorCount()), application(Completed(options.application)) {
    if (!options.shotsDir.empty()) std::filesystem::create_directories(options.shotsDir);
}

// Runs after the application is destroyed and before the temporary folder is, as members go in
// reverse order.
Playthrough::SavesFlushed::~SavesFlushed() { BroltLib::DataManagement::DataManager::Flush(); }

ApplicationOptions Playthrough::Completed(ApplicationOptions chosen) const {
    if (chosen.dataDir.empty()) chosen.dataDir = temporaryData.Path();
    // Wraps the game's own registration and adds Route, without which Route::FromFile could not
    // load its asset.
    chosen.registerTypes = [registerGameTypes = chosen.registerTypes](ContentTypes& types) {
        registerGameTypes(types);
        types.AddAsset<Route>("Route");
    };
    return chosen;
}

void Playthrough::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; frame < frames; ++frame) {
        // Starts the clock here and can be read repeatedly: with 3 ms of update and 5 ms of
        // drawing, `logicMs` is 3 and `frameMs` is 8.
        const auto elapsedMs = [start = Clock::now()] {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        application.Update();
        const double logicMs = elapsedMs();
        if (options.drawEveryFrame) application.Draw();
        const double frameMs = elapsedMs();

        ++measurements.frames;
        if (IsLoading()) {
            measurements.loadingMs += frameMs;
            continue;
        }
        measurements.logicMs.push_back(logicMs);
        if (options.drawEveryFrame) measurements.frameMs.push_back(frameMs);
    }
}

void Playthrough::Draw() {
    if (!options.drawEveryFrame) application.Draw();
}

void Playthrough::Wait(float seconds) {
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end;) Step();
}

void Playthrough::WaitUntil(const std::function<bool()>& done, const std::string& awaited, float patience) {
    // The condition comes first, so one that already holds costs no frame, and it gets a last look
    // at the deadline. `continue` still runs the Step of the loop header.
    for (const double end = Time::Elapsed() + patience; !done(); Step()) {
        if (Time::Elapsed() < end) continue;
        Shoot("stuck");
        throw Stuck(fmt::format("waited {} s in scene '{}' for {}", patience, SceneLoading::ActiveScene(), awaited));
    }
}

// With 0 seconds the loop in Drag is skipped, and its division too, leaving one frame pressed and
// one released.
void Playthrough::Tap(Vector2 position) { Drag(position, position, 0); }

void Playthrough::Drag(Vector2 from, Vector2 to, float seconds) {
    InputQueue::PressPointer(from);
    Step();
    for (float elapsed = 0; elapsed < seconds; Step()) {
        elapsed += Time::DeltaTime();
        // The cap makes the last move land on `to`: 0.04 s at 60 frames a second gives shares of
        // 0.42, 0.83 and 1 instead of 1.25.
        InputQueue::MovePointer(from + (to - from) * std::min(elapsed / seconds, 1.0f));
    }
    InputQueue::ReleasePointer();
    Step();
}

void Playthrough::Shoot(const std::string& name) {
    if (options.shotsDir.empty()) return;
    Draw();
    Graphics::Screenshot()->SavePng(ShotPath(name));
}

std::string Playthrough::ShotPath(const std::string& name) const {
    return options.shotsDir.empty() ? "" : fmt::format("{}/{}.png", options.shotsDir, name);
}

Measurements Playthrough::TakeMeasurements() {
    // With 2 errors taken before and 5 now, this reports 3, and the next call counts from 5.
    measurements.errors = Log::ErrorCount() - std::exchange(errorsTaken, Log::ErrorCount());
    return std::exchange(measurements, {});
}

}  // namespace Playtest
