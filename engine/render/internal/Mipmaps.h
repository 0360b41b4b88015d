#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct MipLevel {
    int width;
    int height;
    std::vector<Color32> pixels;

    /// Places past the edge give the last pixel.
    Color32& At(int x, int y);
};

/// The picture and its halvings down to one pixel. Transparent pixels take the colour of their surroundings, so that
/// filtering leaves no dark fringe.
std::vector<MipLevel> MakeMipmaps(MipLevel picture);

}  // namespace Engine
