/*
 * Keeps textures that can be drawn into, and a pool of idle ones for reuse. Acquire takes an idle
 * target of the exact size, or makes a new one, and clears it; Recycle puts it back and evicts
 * from the front once the pool's pixels exceed the budget. The drawing and copying methods change
 * GL's framebuffer bindings and leave them changed, whereas construction and Acquire restore the
 * draw target through KeptTarget.
 */
#include "engine/render/internal/TextureTarget.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

/// Room for two large pictures and a few small ones. Fresh memory is slow to touch, but idle memory is not free either.
constexpr int IdlePixelBudget = 4'500'000;

std::vector<std::unique_ptr<TextureTarget>>& IdleTargets() {
    // Never destroyed: render textures in other statics may still be released at exit.
    static auto& targets = *new std::vector<std::unique_ptr<TextureTarget>>;
    return targets;
}

int IdlePixels() {
    int pixels = 0;
    for (const auto& target : IdleTargets()) pixels += target->Width() * target->Height();
    return pixels;
}

/// A target may be made in the middle of a pass, when a texture is first sampled.
class KeptTarget {
public:
    KeptTarget() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target); }
    ~KeptTarget() { glBindFramebuffer(GL_FRAMEBUFFER, target); }

private:
    GLint target = 0;
};

}  // namespace

TextureTarget::TextureTarget(int width, int height, GLenum format) : width(width), height(height) {
    BindAsTexture();
    // Immutable storage with a single level: the size is fixed for the texture's life, which is
    // why the pool matches sizes exactly.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    SetSampling(GL_CLAMP_TO_EDGE, false);

    const KeptTarget kept;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    const GLenum attachment = format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
    AttachToBound(attachment);
}

std::unique_ptr<TextureTarget> TextureTarget::Acquire(int width, int height) {
    auto& idle = IdleTargets();
    std::erase_if(idle, [](const auto& target) { return !target->IsAlive(); });

    std::unique_ptr<TextureTarget> target;
    const auto fitting = std::ranges::find_if(idle, [&](const auto& one) { return one->HasSize(width, height); });
    if (fitting == idle.end()) {
        target = std::make_unique<TextureTarget>(width, height);
    } else {
        // The emptied pointer must leave the list as well, because IdlePixels dereferences each
        // entry.
        target = std::move(*fitting);
        idle.erase(fitting);
    }

    // Clear binds the target's own framebuffer, and the guard in the constructor has ended by now.
    const KeptTarget kept;
    target->Clear({0, 0, 0, 0});
    return target;
}

void TextureTarget::Recycle(std::unique_ptr<TextureTarget> target) {
    if (!target || !target->IsAlive()) return;
    auto& idle = IdleTargets();
    // New entries go to the back, so the longest idle go first. Two of 1920 by 1080 make 4,147,200
    // pixels and fit; a third makes 6,220,800 and evicts the first. One that is larger than the
    // budget by itself ends up evicted too.
    idle.push_back(std::move(target));
    while (IdlePixels() > IdlePixelBudget) idle.erase(idle.begin());
}

void TextureTarget::BindAsTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
}

void TextureTarget::Clear(Color color) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void TextureTarget::CopyToTarget(const Rect& place) const {
    // The far corner is rounded, not the size, so rectangles that share an edge at 10.5 still meet
    // on the same pixel.
    const Vector2 end = place.Max();
    const GLenum filter = place.size == Vector2{width, height} ? GL_NEAREST : GL_LINEAR;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, RoundToInt(place.position.x), RoundToInt(place.position.y),
                      RoundToInt(end.x), RoundToInt(end.y), GL_COLOR_BUFFER_BIT, filter);
}

void TextureTarget::CopyFrom(const GlObject& source) const {
    BindAsTarget();
    // This has to follow BindAsTarget, which sets the read binding along with the draw binding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Color32> TextureTarget::ReadPixels() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
