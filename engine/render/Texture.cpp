/*
 * Keeps a texture's pixels in main memory and on the device, and makes each copy only when it is
 * needed. Read stores the SVG text and its size; Pixels draws it on demand, and Bind sends it to
 * the device through Upload, with mipmaps. SetPixels turns a picture into plain pixels by dropping
 * the text, and notes the changed rows for the next Bind. The text thus decides whether there are
 * mipmaps, whether the pixels can be dropped after an upload, and whether AllPictures lists the
 * texture.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/internal/GlObject.h"
#include "engine/render/internal/Mipmaps.h"
#include "engine/render/internal/Svg.h"

namespace Engine {
namespace {

constexpr float ChannelMax = 255;
constexpr int MaxSize = 16384;

std::vector<const Texture*>& Existing() {
    // Never destroyed: textures in other statics may still end at exit.
    static auto& textures = *new std::vector<const Texture*>;
    return textures;
}

void CheckSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSize) {
        throw std::invalid_argument("a texture's sides must be from 1 to " + std::to_string(MaxSize) + " pixels");
    }
}

Vector2 PictureSize(std::string_view svg) {
    const std::vector<float> width = Svg::RootNumbers(svg, "width");
    const std::vector<float> height = Svg::RootNumbers(svg, "height");
    // Both must be present, or the view box decides: "0 0 64 32" gives 64 by 32.
    if (!width.empty() && !height.empty()) return {width.front(), height.front()};
    const std::vector<float> box = Svg::RootNumbers(svg, "viewBox");
    if (box.size() != 4) throw std::invalid_argument("the picture has neither a size nor a view box");
    return {box[2], box[3]};
}

Vector4 PictureBorder(std::string_view svg) {
    const std::vector<float> sides = Svg::RootNumbers(svg, "data-border");
    // No number means no border, and one serves all four sides; two, three or more than four are
    // refused.
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    if (sides.size() > 1) throw std::invalid_argument("data-border takes one number or four");
    return Vector4{sides.empty() ? 0 : sides.front()};
}

}  // namespace

Color32 Color32::From(Color color) {
    const auto channel = [](float value) {
        // The comparison also sends NaN to 0. Adding 0.5 rounds to the nearest: 0.5 becomes 127.5,
        // then 128, and 1 becomes 255.5, cut to 255.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * ChannelMax + 0.5f : 0);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Color32::ToColor() const {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / ChannelMax; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Texture::Texture() : Texture(1, 1) {}

Texture::Texture(int width, int height) : width(width), height(height) {
    CheckSize(width, height);
    Existing().push_back(this);
}

Texture::~Texture() { std::erase(Existing(), this); }

std::vector<const Texture*> Texture::AllPictures() {
    std::vector<const Texture*> pictures = Existing();
    std::erase_if(pictures, [](const Texture* texture) { return !texture->IsPicture(); });
    return pictures;
}

void Texture::Read(std::string_view text) {
    const Vector2 size = PictureSize(text);
    // Checked before anything is stored, so a size out of range leaves the texture as it was.
    CheckSize(RoundToInt(size.x), RoundToInt(size.y));
    width = RoundToInt(size.x);
    height = RoundToInt(size.y);
    border = PictureBorder(text);
    wrapMode = Svg::RootAttribute(text, "data-wrap") == "repeat" ? WrapMode::Repeat : WrapMode::Clamp;
    svg = text;
    pixels.clear();
    onDevice.reset();
}

const std::vector<Color32>& Texture::Pixels() const {
    if (pixels.empty() && !svg.empty()) pixels = Svg::Rasterize(svg, width, height);
    pixels.resize(static_cast<std::size_t>(width) * height);
    return pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("a pixel outside the texture");
    return Pixels()[y * width + x].ToColor();
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> values) {
    // Negative numbers are ruled out first; comparing with width - x then avoids a sum that could
    // overflow. In a width of 100 at x = 90, a block 11 wide is refused.
    if (std::min({x, y, blockWidth, blockHeight}) < 0 || blockWidth > width - x || blockHeight > height - y ||
        std::ssize(values) != std::ptrdiff_t{blockWidth} * blockHeight) {
        throw std::out_of_range("the pixels do not fit their block, or the block does not fit the texture");
    }
    if (values.empty()) return;

    // Fills `pixels` while the SVG text is still there, since the block may cover only part of the
    // picture.
    Pixels();
    for (std::ptrdiff_t row = 0; row < blockHeight; ++row) {
        std::copy_n(values.begin() + row * blockWidth, blockWidth, pixels.begin() + (y + row) * width + x);
    }
    if (!svg.empty()) onDevice.reset();  // with its mipmaps
    svg.clear();
    // An empty range starts at y, not at its old 0. Rows 10 to 14 give 10 and 15; rows 3 and 4
    // after that give 3 and 15, so the rows between are sent too.
    firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, y) : y;
    endChangedRow = std::max(endChangedRow, y + blockHeight);
}

void Texture::SavePng(const std::string& path) const {
    constexpr int BitsPerPixel = 32;
    std::vector<Color32> topDown;
    // Row 0 is the bottom one, whereas a PNG starts at the top.
    for (std::ptrdiff_t y = height - 1; y >= 0; --y) {
        topDown.insert(topDown.end(), Pixels().begin() + y * width, Pixels().begin() + (y + 1) * width);
    }
    // The surface borrows topDown's memory, so that vector has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image{
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, BitsPerPixel, width * int{sizeof(Color32)},
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

void Texture::Bind() const {
    if (onDevice && onDevice->IsAlive()) {
        glBindTexture(GL_TEXTURE_2D, onDevice->Name());
    } else {
        Upload();
    }
    // Upload empties this range, so rows are sent here only to a copy that already existed.
    if (firstChangedRow < endChangedRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &pixels[static_cast<std::size_t>(firstChangedRow) * width]);
    }
    firstChangedRow = endChangedRow = 0;
}

void Texture::Upload() const {
    const bool isPicture = IsPicture();
    std::vector<MipLevel> levels{{width, height, Pixels()}};
    if (isPicture) {
        levels = MakeMipmaps(std::move(levels.front()));
        pixels = std::vector<Color32>{};  // drawn again should anyone ask
    }

    onDevice = std::make_unique<GlObject>(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, onDevice->Name());
    // This storage is fixed in size and level count, so Read, and SetPixels on a picture, drop the
    // object and do not refill it.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, width, height);
    for (int i = 0; const MipLevel& level : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, i++, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
    SetSampling(wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE, isPicture);
    firstChangedRow = endChangedRow = 0;
}

}  // namespace Engine
