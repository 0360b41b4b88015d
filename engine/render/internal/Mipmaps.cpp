/*
 * Builds a picture's mipmaps in two sweeps over one list of levels. The first goes down, averaging
 * blocks of two by two pixels until a single pixel is left. The second goes back up from the
 * smallest level and gives transparent pixels a colour from the level below. That order matters: a
 * level must have its own gaps filled before a larger one reads from it.
 */
#include "engine/render/internal/Mipmaps.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

Color32 WeightedMean(const std::array<Color32, 4>& pixels) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const Color32 pixel : pixels) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
    }
    // Nothing can be weighed where all four are transparent, and the divisions below need a sum
    // above zero.
    if (alpha == 0) return {};
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>((sum + alpha / 2) / alpha); };
    // Alpha rounds up: alphas 1, 0, 0, 0 give (1 + 3) / 4 = 1, so a block with any cover at all is
    // not taken for a transparent one later.
    return {mean(red), mean(green), mean(blue), static_cast<std::uint8_t>((alpha + 3) / 4)};
}

MipLevel Halve(MipLevel& level) {
    // An odd side loses its last column or row: a width of 5 gives 2, read from columns 0 to 3. A
    // side of 1 stays 1, and `At` then repeats its pixel.
    MipLevel half{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < 2 * half.height; y += 2) {
        for (int x = 0; x < 2 * half.width; x += 2) {
            half.pixels.push_back(
                WeightedMean({level.At(x, y), level.At(x + 1, y), level.At(x, y + 1), level.At(x + 1, y + 1)}));
        }
    }
    return half;
}

void ColorTransparentPixels(MipLevel& level, MipLevel& half) {
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            Color32& pixel = level.At(x, y);
            if (pixel.a != 0) continue;
            pixel = half.At(x / 2, y / 2);
            pixel.a = 0;
        }
    }
}

}  // namespace

Color32& MipLevel::At(int x, int y) { return pixels[std::min(y, height - 1) * width + std::min(x, width - 1)]; }

std::vector<MipLevel> MakeMipmaps(MipLevel picture) {
    std::vector<MipLevel> levels;
    levels.push_back(std::move(picture));
    while (levels.back().pixels.size() > 1) levels.push_back(Halve(levels.back()));
    for (std::size_t i = levels.size() - 1; i > 0; --i) ColorTransparentPixels(levels[i - 1], levels[i]);
    return levels;
}

}  // namespace Engine
