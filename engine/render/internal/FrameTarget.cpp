/*
 * Keeps a frame either in buffers of its own or in a rectangle of the window; exactly one of `own`
 * and `windowArea` is set, and the methods choose by that. Cameras draw after BindSamples(),
 * Resolve() then finishes the picture, and what follows is drawn over it.
 */
#include "engine/render/internal/FrameTarget.h"

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

constexpr GLuint WindowBuffers = 0;

void BindWindow(const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, WindowBuffers);
    glViewport(RoundToInt(area.position.x), RoundToInt(area.position.y), RoundToInt(area.size.x),
               RoundToInt(area.size.y));
}

}  // namespace

FrameTarget::FrameTarget(int width, int height, int samples)
    : width(width), height(height), multisampled(samples > 1), own(std::in_place, width, height) {
    // The attachments below go to whichever framebuffer is bound, so it has to be this one.
    BindSamples();
    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // Zero samples give plain storage, which matches the picture when that is attached
        // directly.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    if (multisampled) {
        attach(own->colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        // The picture itself receives the colors here, so Resolve() has nothing to average.
        own->picture.AttachToBound(GL_COLOR_ATTACHMENT0);
    }
    attach(own->depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

FrameTarget::FrameTarget(const Rect& windowArea)
    : width(RoundToInt(windowArea.size.x)), height(RoundToInt(windowArea.size.y)), windowArea(windowArea) {}

bool FrameTarget::Fits(int otherWidth, int otherHeight, const std::optional<Rect>& otherWindowArea) const {
    return width == otherWidth && height == otherHeight && windowArea == otherWindowArea;
}

void FrameTarget::BindSamples() const {
    if (windowArea) {
        BindWindow(*windowArea);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, own->framebuffer.Name());
        glViewport(0, 0, width, height);
    }
}

void FrameTarget::Resolve() const {
    if (multisampled) {
        // Reads from the framebuffer with the samples, so it must run before anything is drawn
        // over the picture.
        own->picture.CopyFrom(own->framebuffer);
    } else {
        BindPicture();
    }
}

void FrameTarget::BindPicture() const {
    if (windowArea) {
        BindWindow(*windowArea);
    } else {
        own->picture.BindAsTarget();
    }
}

std::vector<Color32> FrameTarget::ReadPixels() const {
    if (own) return own->picture.ReadPixels();
    // The cast comes before the product, so that it is not computed in `int`.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, WindowBuffers);
    glReadPixels(RoundToInt(windowArea->position.x), RoundToInt(windowArea->position.y), width, height, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void FrameTarget::Show(const Rect& area) const {
    // A frame drawn into the window is already in place.
    if (own) own->picture.CopyToTarget(area);
}

}  // namespace Engine
