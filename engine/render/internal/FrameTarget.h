#pragma once

#include "engine/render/internal/TextureTarget.h"

namespace Engine {

/// What a frame is drawn into: multisampled buffers for the cameras, and the finished picture.
class FrameTarget {
public:
    FrameTarget(int width, int height);

    void BindSamples() const;
    /// Averages the samples into the picture, which becomes the target.
    void Resolve() const { picture.CopyFrom(framebuffer); }

    const TextureTarget picture;

private:
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject colors{GlObject::Kind::Renderbuffer};
    GlObject depths{GlObject::Kind::Renderbuffer};
};

}  // namespace Engine
