#include "engine/render/internal/FrameTarget.h"

namespace Engine {

FrameTarget::FrameTarget(int width, int height, int samples) : picture(width, height), multisampled(samples > 1) {
    BindSamples();
    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    if (multisampled) {
        attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        picture.AttachToBound(GL_COLOR_ATTACHMENT0);
    }
    attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void FrameTarget::BindSamples() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, picture.Width(), picture.Height());
}

void FrameTarget::Resolve() const {
    if (multisampled) {
        picture.CopyFrom(framebuffer);
    } else {
        picture.BindAsTarget();
    }
}

}  // namespace Engine
