#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlObject.h"

namespace Engine {

/// A texture with a framebuffer that draws into it. Making one leaves the bound framebuffer as it was.
class TextureTarget {
public:
    TextureTarget(int width, int height, GLenum format = GL_RGBA8);

    /// A transparent colour target, made of a recycled one where that fits.
    static std::unique_ptr<TextureTarget> Acquire(int width, int height);
    static void Recycle(std::unique_ptr<TextureTarget> target);

    bool IsAlive() const { return texture.IsAlive(); }
    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    int Width() const { return width; }
    int Height() const { return height; }

    void BindAsTarget() const;
    /// Fills it with one colour, and leaves it the target.
    void Clear(Color color) const;
    void BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture.Name()); }
    /// Makes the texture one of the bound framebuffer's, too.
    void AttachToBound(GLenum attachment) const {
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    }
    /// Copies it, pixel for pixel, to the bottom left of the bound target.
    void CopyToTarget() const { CopyToTarget({{}, {width, height}}); }
    /// Stretches it smoothly over a rectangle of the bound target, in pixels.
    void CopyToTarget(const Rect& place) const;
    /// Takes the pixels of another framebuffer of its size, and becomes the target.
    void CopyFrom(const GlObject& source) const;
    std::vector<Color32> ReadPixels() const;

private:
    int width;
    int height;
    GlObject texture{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace Engine
