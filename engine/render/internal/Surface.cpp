/*
 * Pairs a texture with a framebuffer, so that a picture can be drawn to and then sampled, and
 * keeps released ones for reuse. `Acquire` prefers an idle surface of the same size to a new one
 * and hands it out cleared; `Recycle` takes it back into the shared list. Creating and acquiring
 * leave the caller's target bound, whereas the binding and copying methods change the framebuffer
 * bindings.
 */
#include "engine/render/internal/Surface.h"

#include <algorithm>

namespace Engine {
namespace {

/// Room for two large pictures and a few small ones. Fresh memory is slow to touch, but idle memory is not free either.
constexpr int IdlePixelBudget = 4'500'000;

std::vector<std::unique_ptr<Surface>>& IdleSurfaces() {
    // Never destroyed: render textures in other statics may still be released at exit.
    static auto& surfaces = *new std::vector<std::unique_ptr<Surface>>;
    return surfaces;
}

// Two pictures of 1920 by 1080 come to 4,147,200 pixels and fit the budget; a third does not.
int IdlePixels() {
    int pixels = 0;
    for (const auto& surface : IdleSurfaces()) pixels += surface->Width() * surface->Height();
    return pixels;
}

/// A surface may be made in the middle of a pass, when a texture is first sampled.
class KeptTarget {
public:
    KeptTarget() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target); }
    // This binds the target for reading as well as drawing, so a read framebuffer that differed
    // from it is not restored.
    ~KeptTarget() { glBindFramebuffer(GL_FRAMEBUFFER, target); }

private:
    GLint target = 0;
};

}  // namespace

Surface::Surface(int width, int height, GLenum format) : width(width), height(height) {
    BindAsTexture();
    // The storage has a single level and a fixed size, so another size needs another surface.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    SetSampling(GL_CLAMP_TO_EDGE, false);

    const KeptTarget kept;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // Any format but `GL_RGBA8` is attached as depth.
    const GLenum attachment = format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

std::unique_ptr<Surface> Surface::Acquire(int width, int height) {
    auto& idle = IdleSurfaces();
    // Dead surfaces go first, so that the search below cannot hand one out.
    std::erase_if(idle, [](const auto& surface) { return !surface->IsAlive(); });

    std::unique_ptr<Surface> surface;
    const auto fitting = std::ranges::find_if(idle, [&](const auto& one) { return one->HasSize(width, height); });
    if (fitting == idle.end()) {
        surface = std::make_unique<Surface>(width, height);
    } else {
        surface = std::move(*fitting);
        idle.erase(fitting);
    }

    const KeptTarget kept;
    glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer.Name());
    // A reused surface still holds its last picture.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return surface;
}

void Surface::Recycle(std::unique_ptr<Surface> surface) {
    // Null is accepted, and a dead surface is simply destroyed.
    if (!surface || !surface->IsAlive()) return;
    auto& idle = IdleSurfaces();
    // New arrivals go to the end, so the loop below drops those that have been idle longest. A
    // surface larger than the whole budget pushes out all others and then itself.
    idle.push_back(std::move(surface));
    while (IdlePixels() > IdlePixelBudget) idle.erase(idle.begin());
}

void Surface::BindAsTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
}

void Surface::CopyToTarget(int x, int y) const {
    // Only the read side is bound, so the picture lands in the current target, unscaled and with
    // its corner at x, y.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::CopyFrom(const GlObject& source) const {
    // This binds both sides, so the source has to be bound for reading after it. The surface stays
    // the target afterwards.
    BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Rows come bottom first, as OpenGL stores them. At four bytes a pixel they have no padding under
// the default alignment.
std::vector<Color32> Surface::ReadPixels() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
