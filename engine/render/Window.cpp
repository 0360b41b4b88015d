/*
 * Opens an SDL window with an OpenGL ES 3 context and works out where in it the game is shown.
 * Three sizes matter: Size in window units; the drawable's pixels, of which GameArea takes a
 * portrait part or the whole; and PictureSize, which is the area shrunk to what the device can
 * draw. ToScreenPoint leads from the first to the last. The constructor sets up video system,
 * window, context and device in that order, and Native takes them down in reverse.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Heap.h"
#include "engine/core/MutedStandardError.h"
#include "engine/render/Gizmos.h"
#include "engine/render/internal/Device.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // SDL picks its driver during the init below, so the hints have to come first. The
        // override priority also beats an environment variable.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn Ctrl+C into a request to quit, which nobody reads offscreen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const MutedStandardError muted;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display was found");
    }
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Left set, the hint would send a later window offscreen too.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    /// Without a display, SDL falls back on such a driver by itself.
    static bool IsInvisible() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy";
    }
};

Vector2 FitToDisplay(Vector2 size) {
    constexpr float UsableShare = 0.92f;  // leaves room for the title bar
    SDL_Rect display;
    if (VideoSystem::IsInvisible() || SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    // A 1080 by 1920 window on a usable 1920 by 1040 gets factors of about 1.64 and 0.498; the
    // smaller wins, giving about 538 by 957. The 1 prevents enlarging.
    const Vector2 room = Vector2{display.w, display.h} * UsableShare / size;
    return size * std::min({1.0f, room.x, room.y});
}

SDL_Window* OpenWindow(const std::string& title, Vector2 size) {
    // SDL reads these when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // so that a frame can be drawn straight into it
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                            RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// The longest side of a frame that the device can draw, and that is worth its memory.
int LargestPicture() {
    constexpr int Affordable = 4096;  // a frame's buffers take some 340 MB at 2304x4096

    GLint textures = 0;
    GLint renderbuffers = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textures);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffers);
    return std::min({Affordable, textures, renderbuffers});
}

}  // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}
    // The device goes while the context still exists. The members then end in reverse order:
    // context, window, video system.
    ~Native() {
        device.reset();
        GlObject::ContextClosed();
    }

    Vector2 Measure(void (*getSize)(SDL_Window*, int*, int*)) const {
        int width = 0;
        int height = 0;
        getSize(window.get(), &width, &height);
        return {std::max(width, 1), std::max(height, 1)};
    }
    Vector2 PixelSize() const { return Measure(SDL_GL_GetDrawableSize); }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Device> device;
    int largestPicture = 0;
};

Window::Window(const std::string& title, int width, int height, bool offscreen)
    : native(std::make_unique<Native>(offscreen)) {
    // An invisible driver that no hint asked for means SDL fell back on it for want of a display.
    if (VideoSystem::IsInvisible() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("no display was found");
    }
    Heap::KeepFreedMemory();

    native->window.reset(OpenWindow(title, FitToDisplay({width, height})));
    if (!native->window) Fail("no window with OpenGL ES 3 could be opened");
    native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) Fail("this display has no OpenGL ES 3");
    SDL_GL_SetSwapInterval(VideoSystem::IsInvisible() ? 0 : 1);

    GlObject::ContextOpened();
    native->device.emplace([this] { return GameArea(); });
    native->largestPicture = LargestPicture();
}

Window::~Window() {
    // Runs before `native` is destroyed, while there is still a context.
    Graphics::SetActivePipeline(nullptr);
    Debug::ForgetLinesUntil(std::numeric_limits<double>::infinity());
}

Rect Window::GameArea() const {
    constexpr float WidestAspect = 0.76f;  // a 3:4 tablet still fills its screen
    constexpr float PortraitAspect = 9.0f / 16;

    const Vector2 pixels = native->PixelSize();
    // At 1920 by 1080 the limit is 820.8, so the area is 607.5 rounded up to 608 wide and starts
    // at 656. At 1536 by 2048 the limit is about 1556, and the full width is used.
    const float width = pixels.x <= pixels.y * WidestAspect ? pixels.x : std::ceil(pixels.y * PortraitAspect);
    return {{std::floor((pixels.x - width) / 2), 0}, {width, pixels.y}};
}

Vector2 Window::PictureSize() const {
    const Vector2 area = GameArea().size;
    // With a limit of 4096, an area of 4096 by 8192 is halved to 2048 by 4096; one within the
    // limit keeps its size.
    const float shrink = std::min(1.0f, native->largestPicture / std::max(area.x, area.y));
    return {std::max(std::floor(area.x * shrink), 1.0f), std::max(std::floor(area.y * shrink), 1.0f)};
}

Vector2 Window::ToScreenPoint(Vector2 windowPoint) const {
    const Vector2 share = windowPoint / Size();
    const Rect area = GameArea();
    // Window points count from the top, the result from the bottom, hence 1 - y. In a 960 by 540
    // window with 1920 by 1080 pixels, (480, 270) becomes pixel (960, 540) and, less the area's
    // 656, (304, 540). Points in the side strips land outside the picture.
    return (Vector2{share.x, 1 - share.y} * native->PixelSize() - area.position) * PictureSize() / area.size;
}

Vector2 Window::Size() const { return native->Measure(SDL_GetWindowSize); }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() {
    constexpr Color Surround{0.15f, 0.2f, 0.29f};

    const Rect area = GameArea();
    const Vector2 window = native->PixelSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The strips on either side of a wide window; the frame may have been drawn into the middle already.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(Surround.r, Surround.g, Surround.b, Surround.a);
    // At 1920 by 1080 the strips run from 0 to 656 and from 1264 to 1920.
    for (const auto& [from, to] : {std::pair{0.0f, area.position.x}, std::pair{area.Max().x, window.x}}) {
        if (to <= from) continue;
        glScissor(RoundToInt(from), 0, RoundToInt(to - from), RoundToInt(window.y));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    native->device->ShowIn(area);
    SDL_GL_SwapWindow(native->window.get());
    // No display paces the swap here, so this waits until the device has finished the frame.
    if (VideoSystem::IsInvisible()) glFinish();
}

}  // namespace Engine
