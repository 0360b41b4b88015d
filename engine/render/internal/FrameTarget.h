#pragma once

#include "engine/render/internal/TextureTarget.h"

namespace Engine {

/// What a frame is drawn into: the cameras draw into its buffers, which end as the finished picture.
class FrameTarget {
public:
    /// With one sample a pixel, the cameras draw straight into the picture.
    FrameTarget(int width, int height, int samples);

    void BindSamples() const;
    /// Averages the samples into the picture, which becomes the target.
    void Resolve() const;

    const TextureTarget picture;

private:
    bool multisampled;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject colors{GlObject::Kind::Renderbuffer};
    GlObject depths{GlObject::Kind::Renderbuffer};
};

}  // namespace Engine
