#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class ContentTypes;

struct ApplicationOptions {
    std::string name;  ///< Titles the window and names the platform's data folder.
    std::string contentDir;
    std::string dataDir;   ///< Empty: the platform's private folder.
    std::string language;  ///< A locale such as "fr". Empty: the system's.
    int width = 540;
    int height = 960;
    bool offscreen = false;  ///< No window and no sound device.
    bool editor = false;
    std::optional<float> simulatedFrameRate;  ///< Frames of exactly this rate, run without waiting. None: real time.

    /// Adds the program's authorable types to the engine's own.
    std::function<void(ContentTypes&)> registerTypes;
    /// Starts the program's own services, once the engine's are up.
    std::function<void()> onStart;
};

/// Starts the engine's modules, runs the frame and shuts them down. There is one at a time; the next starts afresh.
class Application {
public:
    /// Throws `std::runtime_error` with a line for the player when there is no display, or no content folder.
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Updates and draws at the target frame rate until the player or `Quit` ends it.
    void Run();

    /// One frame without its drawing: pending scene loads; input and clicks; start callbacks; fixed steps; updates;
    /// coroutines; animation; late updates; destruction.
    void Update();

    /// Draws the frame that `Update` made. Leaving it out changes nothing in the game.
    void Draw();

    static bool IsPlaying();
    static void Quit();

    /// Frames a second; 0 or less leaves the pace to the display.
    static void SetTargetFrameRate(int rate);

    /// Calls `action` whenever the program may not come back: as `Run` ends, and as a phone puts it in the background.
    static void WhenLeaving(std::function<void()> action);

private:
    struct State;

    void RunFrames();

    std::unique_ptr<State> state;
};

}  // namespace Engine
