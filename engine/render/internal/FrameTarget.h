#pragma once

#include <optional>
#include <vector>

#include "engine/render/internal/TextureTarget.h"

namespace Engine {

/// What a frame is drawn into: the cameras draw into its buffers with depth, which end as the finished picture that
/// the screen's draws go over and the window shows.
class FrameTarget {
public:
    /// A picture of its own, which the window stretches over its game area. With one sample a pixel, the cameras draw
    /// straight into it.
    FrameTarget(int width, int height, int samples);
    /// The picture is that rectangle of the window's own buffers, which need depth, so showing it copies nothing.
    explicit FrameTarget(const Rect& windowArea);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Whether it is the one to make for a frame of that size, drawn into that rectangle of the window or not.
    bool Fits(int otherWidth, int otherHeight, const std::optional<Rect>& otherWindowArea) const;

    void BindSamples() const;
    /// Averages the samples into the picture, which becomes the target.
    void Resolve() const;
    void BindPicture() const;
    std::vector<Color32> ReadPixels() const;
    /// Puts the picture over a rectangle of the window, which is bound.
    void Show(const Rect& area) const;

private:
    int width;
    int height;
    bool multisampled = false;
    std::optional<Rect> windowArea;

    /// The buffers of a frame that is not drawn into the window.
    struct OwnBuffers {
        OwnBuffers(int width, int height) : picture(width, height) {}
        TextureTarget picture;
        GlObject framebuffer{GlObject::Kind::Framebuffer};
        GlObject colors{GlObject::Kind::Renderbuffer};
        GlObject depths{GlObject::Kind::Renderbuffer};
    };
    std::optional<OwnBuffers> own;
};

}  // namespace Engine
