#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

class TextureTarget;

/// A picture on the device that can be drawn into: plain 8-bit RGBA without gamma, depth or mipmaps. It starts
/// transparent.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// For short use. The memory of released render textures is reused, within a small budget.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    /// Makes memory ready for so many temporaries at once, since touching it for the first time takes a whole frame.
    static void ReserveTemporaries(int width, int height, int count);

    /// Gives up the picture without waiting for the last holder. A later use starts transparent again.
    void Release();
    /// Trades pictures with a render texture of the same size: whatever samples either sees the other's picture from
    /// then on. A picture can so be drawn anew from itself without a copy.
    void Swap(RenderTexture& other);
    /// Whether it holds memory: from its first use to its release.
    bool IsCreated() const { return target != nullptr; }

    // For the renderer.
    void Bind() const override;
    const TextureTarget& GetTarget() const;

private:
    mutable std::unique_ptr<TextureTarget> target;
};

}  // namespace Engine
