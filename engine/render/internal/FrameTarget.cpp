#include "engine/render/internal/FrameTarget.h"

namespace Engine {

FrameTarget::FrameTarget(int width, int height) : picture(width, height) {
    constexpr int Samples = 4;  // every ES 3 device has these; in software they cost less than a smoothing filter

    BindSamples();
    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void FrameTarget::BindSamples() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, picture.Width(), picture.Height());
}

}  // namespace Engine
