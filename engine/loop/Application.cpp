/*
 * Ties the engine's modules into one running program: the constructor starts them, `Run` repeats
 * events, `Update` and `Draw`, and the destructor of `State` shuts them down. The static functions
 * only change or read `control`, which the loop consults as it goes round. `Update` fixes the
 * order of a frame's phases, and `Draw` then shows the scene as `Update` left it. Actions given to
 * `WhenLeaving` run when the loop ends, also through an exception, and when the platform announces
 * the background.
 */
#include "engine/loop/Application.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformEvents.h"
#include "engine/input/Screen.h"
#include "engine/loop/EngineTypes.h"
#include "engine/loop/FrameClock.h"
#include "engine/loop/SceneLoading.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneGraph.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;

// Kept outside `Application` so that its static functions can reach it. `~State` resets it, so a
// later application inherits no quit request, frame rate or leaving action.
struct LoopControl {
    bool playing = false;
    bool quitting = false;
    int targetFrameRate = DefaultFrameRate;
    std::vector<std::function<void()>> whenLeaving;
} control;

// The engine's types go in first, then the program's own.
ContentTypes AuthorableTypes(const ApplicationOptions& options) {
    ContentTypes types;
    RegisterEngineTypes(types);
    if (options.registerTypes) options.registerTypes(types);
    return types;
}

void StartModules(const ApplicationOptions& options) {
    Time::Reset();
    Random::Shared().SetSeed(0);
    InputQueue::Reset();
    SceneLoading::Reset();
    Screen::SetSize(options.width, options.height);
    Platform::SetIsEditor(options.editor);
    Platform::SetSystemLanguage(options.language);
    Resources::Open(options.contentDir, AuthorableTypes(options));
    // Must come before `Preferences::Load`, which reads its file from the data folder.
    Files::SetDataFolder(options.dataDir, options.name);
    Preferences::Load();
    Physics::Start();
    Audio::Start(options.offscreen ? Audio::Output::None : Audio::Output::Device);
}

// The scene is cleared first, so its objects go while the UI, audio and resources are still up.
void ShutDownModules() {
    SceneGraph::Instance().Clear();
    UI::ShutDown();
    Audio::ShutDown();
    Resources::Close();
}

void Leave() {
    // Goes through a copy, because an action may itself call `WhenLeaving` and so move the
    // vector's contents. An action that throws a `std::exception` is logged and the others still
    // run.
    for (const std::function<void()>& action : std::vector(control.whenLeaving)) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

}  // namespace

struct Application::State {
    explicit State(const ApplicationOptions& options)
        : window(options.name, options.width, options.height, options.offscreen), clock(options.simulatedFrameRate) {}
    /// Also runs when the start fails half way.
    ~State() {
        // Cleared before the teardown, so code that runs as objects are destroyed finds
        // `IsPlaying` false.
        control.playing = false;
        ShutDownModules();
        control = {};
    }

    // Members are destroyed after the body of `~State`, so the window outlives the shutdown of the
    // modules.
    Window window;
    FrameClock clock;
    int warmedLoadCount = 0;
};

Application::Application(const ApplicationOptions& options) {
    // Checked before a `State` exists, since destroying one would shut down the modules of the
    // application already running.
    if (control.playing) throw std::logic_error("an application is running already");
    // Made before the modules start: if `StartModules` or `onStart` throws, the finished `state`
    // member is still destroyed and cleans up.
    state = std::make_unique<State>(options);
    StartModules(options);
    control.playing = true;
    if (options.onStart) options.onStart();
}

Application::~Application() = default;

void Application::Run() {
    try {
        RunFrames();
    } catch (...) {
        Leave();
        throw;
    }
    Leave();
}

void Application::RunFrames() {
    constexpr int MinimizedFrameRate = 4;

    const Window& window = state->window;
    while (!control.quitting) {
        const PlatformRequests requests =
            PumpPlatformEvents([&](Vector2 point) { return window.ToScreenPoint(point); });
        if (requests.quit) break;
        // The loop goes on after this, so the actions may run several times in one session.
        if (requests.enterBackground) Leave();

        // A minimized window still has its events handled four times a second, but the game stands
        // still. The gap then counts as no more than `Time::MaxDeltaTime`.
        if (window.IsMinimized()) {
            state->clock.WaitForNextFrame(MinimizedFrameRate);
            continue;
        }

        const Vector2 size = window.PictureSize();
        Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
        Update();
        Draw();
        state->clock.WaitForNextFrame(control.targetFrameRate);
    }
}

void Application::Update() {
    SceneGraph& graph = SceneGraph::Instance();
    // The number of steps follows the frame time: a frame of 0.1 s brings about five steps of 0.02
    // s, while at 60 frames a second a frame has none or one.
    const int fixedSteps = state->clock.BeginFrame();
    Graphics::BeginFrame();
    SceneLoading::CompletePending();

    // Input is carried over before the UI and the behaviours run, so they all work from the same
    // frame's input.
    InputQueue::BeginFrame();
    UI::BeginFrame();
    graph.RunStarts();
    for (int step = 0; step < fixedSteps; ++step) {
        graph.Run(&Behaviour::FixedUpdate);
        Physics::FixedStep();
    }
    graph.Run(&Behaviour::Update);
    graph.RunRoutines();
    Animator::AdvanceAll(Time::DeltaTime());
    graph.Run(&Behaviour::LateUpdate);
    graph.FinishDestruction();
    UI::EndFrame();
}

void Application::Draw() {
    // The window still shows the last frame of the scene before, with its loading screen.
    if (std::exchange(state->warmedLoadCount, SceneLoading::LoadCount()) != SceneLoading::LoadCount()) {
        // Reached on the first draw after the load count has changed. The condition stores the new
        // count as it compares, so later frames pass by, and several loads between two draws warm
        // up once.
        Graphics::WarmUp();
        Heap::Trim();
    }
    if (Platform::IsEditor()) SceneGraph::Instance().Run(&Behaviour::OnDrawGizmos);
    SceneGraph::Instance().Run(&Behaviour::OnGUI);
    Graphics::DrawFrame();
    state->window.Present();
}

bool Application::IsPlaying() { return control.playing; }

// The loop tests this flag at its top, so the current frame is still finished and drawn.
void Application::Quit() { control.quitting = true; }

void Application::SetTargetFrameRate(int rate) { control.targetFrameRate = rate; }

void Application::WhenLeaving(std::function<void()> action) { control.whenLeaving.push_back(std::move(action)); }

}  // namespace Engine
