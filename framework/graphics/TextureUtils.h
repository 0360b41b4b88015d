#pragma once

#include <memory>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "framework/Namespaces.h"

namespace BroltLib::Utils::TextureUtils {

/// A clamped copy without mipmaps, whose pixels can be read.
inline std::shared_ptr<Texture> ReadTexture(const RenderTexture& renderTexture) {
    return Graphics::ReadPixels(renderTexture);
}

/// As ReadTexture, and sends the copy to the device now instead of at its first drawing.
inline std::shared_ptr<Texture> ReadTextureAndApply(const RenderTexture& renderTexture) {
    std::shared_ptr<Texture> texture = ReadTexture(renderTexture);
    texture->Bind();
    return texture;
}

}  // namespace BroltLib::Utils::TextureUtils
