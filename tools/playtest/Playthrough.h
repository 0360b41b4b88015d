#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/TemporaryFolder.h"
#include "engine/loop/Application.h"
#include "engine/math/Vector.h"
#include "tools/playtest/Measurements.h"

namespace Playtest {

/// The game did not get to where a player would expect it.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    /// The project's content, offscreen, in English, at a simulated 60 frames a second.
    Options();

    Engine::ApplicationOptions application;  ///< An empty `dataDir` stands for a new temporary folder.
    bool drawEveryFrame = false;
    std::string shotsDir;  ///< Empty: no shots.
};

/// One run of the real game, from the start of the program to its end, with a finger on its screen.
class Playthrough {
public:
    explicit Playthrough(const Options& options = {});

    void Step(int frames = 1);
    /// Draws the last frame, unless every frame is drawn anyway.
    void Draw();
    void Wait(float seconds);
    /// Throws `Stuck`, naming what was `awaited`, when the game's clock has run for `patience` seconds in vain.
    void WaitUntil(const std::function<bool()>& done, const std::string& awaited, float patience = 20);

    /// Positions are pixels from the bottom left.
    void Tap(Engine::Vector2 position);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, float seconds);

    /// Saves the screen as `<name>.png`, if shots were asked for.
    void Shoot(const std::string& name);
    /// Empty when no shots were asked for.
    std::string ShotPath(const std::string& name) const;

    /// Of the frames since the last call.
    Measurements TakeMeasurements();

private:
    Engine::ApplicationOptions Completed(Engine::ApplicationOptions chosen) const;

    Options options;
    int errorsTaken;
    Engine::TemporaryFolder temporaryData;
    /// Saves still on their way to the folder reach it before it goes.
    struct SavesFlushed {
        SavesFlushed() = default;
        SavesFlushed(const SavesFlushed&) = delete;
        SavesFlushed& operator=(const SavesFlushed&) = delete;
        ~SavesFlushed();
    } savesFlushed;
    Engine::Application application;
    Measurements measurements;
};

}  // namespace Playtest
