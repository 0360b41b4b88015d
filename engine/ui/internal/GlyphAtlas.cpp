/*
 * Turns characters into distance-field images packed into texture pages, each when it is first
 * asked for. Find answers from its map or has Render pick a face and rasterise the character;
 * Store then converts the bitmap and copies it into the space that Reserve hands out. Fonts, map
 * and pages live in one shared object, built by the first call of Instance and destroyed by
 * Release. Glyphs point into the pages, so pages are only added while it lives.
 */
#include "engine/ui/internal/GlyphAtlas.h"

#include <freetype/freetype.h>

#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/internal/DistanceField.h"

namespace Engine {
namespace {

// shaders/text.glsl knows the size of a page and the margin.
constexpr int PageSize = 1024;
constexpr int PixelsPerEm = 64;
// 0.1875 * 64 is exactly 12 pixels, so the cast cuts nothing off.
constexpr int Margin = static_cast<int>(GlyphAtlas::Spread * PixelsPerEm);

// In pixels. Even the bold face is slender for a game, and the fallback font has no bold face at all.
constexpr float BoldThickening = 0.9f;
constexpr float FallbackBoldThickening = 1.3f;

std::unique_ptr<GlyphAtlas> instance;

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    return library;
}

/// With the margin all round, and the bottom row first.
std::vector<float> CoverageOf(const FT_Bitmap& bitmap, int width, int height) {
    std::vector<float> coverage(static_cast<std::size_t>(width * height));
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        const unsigned char* from = bitmap.buffer + row * bitmap.pitch;
        // FreeType's first row is the top one. A bitmap of 10 rows gets a height of 34: its row 0
        // lands in row 21 and its row 9 in row 12, with 12 empty rows on either side.
        std::transform(from, from + bitmap.width, coverage.begin() + (height - 1 - Margin - row) * width + Margin,
                       [](unsigned char value) { return value / 255.0f; });
    }
    return coverage;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    if (!instance) instance.reset(new GlyphAtlas);
    return *instance;
}

void GlyphAtlas::Release() { instance.reset(); }

// The library is declared before the faces, so it is destroyed after them; a face must be closed
// while its library exists. The order in faces must follow the values of Font, which Render uses
// as indices.
GlyphAtlas::GlyphAtlas()
    : library(StartFreeType(), FT_Done_FreeType),
      faces{Open(PENNANT_FONT_BOLD), Open(PENNANT_FONT_REGULAR)},
      fallback(Open(PENNANT_FONT_FALLBACK)) {
    // A popup full of new letters would otherwise take a frame to open.
    for (char32_t character = U' '; character <= U'~'; ++character) Find(character, Font::Bold);
}

GlyphAtlas::Handle<FT_FaceRec_> GlyphAtlas::Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path, 0, &face))
        throw std::runtime_error(std::string("Cannot open the font ") + path);
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    return {face, FT_Done_Face};
}

const Glyph& GlyphAtlas::Find(char32_t character, Font font) {
    const auto known = glyphs.find({character, font});
    if (known != glyphs.end()) return known->second;
    // Render runs before the map makes the entry, so a throw leaves no empty glyph behind. Map
    // entries do not move, so the reference outlives later insertions.
    return glyphs[{character, font}] = Render(character, font);
}

Glyph GlyphAtlas::Render(char32_t character, Font font) {
    FT_Face face = faces.at(static_cast<std::size_t>(font)).get();
    const bool fallsBack = !FT_Get_Char_Index(face, character) && FT_Get_Char_Index(fallback.get(), character);
    if (fallsBack) face = fallback.get();

    Glyph glyph;
    glyph.missing = !FT_Get_Char_Index(face, character);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return glyph;

    const FT_GlyphSlotRec& slot = *face->glyph;
    constexpr float AdvanceUnitsPerPixel = 64;
    // FreeType counts advances in 64ths of a pixel: 2048 is 32 pixels, or 0.5 of the font size.
    glyph.advance = static_cast<float>(slot.advance.x) / AdvanceUnitsPerPixel / PixelsPerEm;
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return glyph;

    const Vector2 corner{slot.bitmap_left - Margin, slot.bitmap_top - static_cast<int>(slot.bitmap.rows) - Margin};
    glyph.box.position = corner / float{PixelsPerEm};
    const float thickening = fallsBack ? FallbackBoldThickening : BoldThickening;
    Store(slot.bitmap, font == Font::Bold ? thickening : 0, glyph);
    return glyph;
}

void GlyphAtlas::Store(const FT_Bitmap& bitmap, float thickening, Glyph& glyph) {
    const int width = static_cast<int>(bitmap.width) + 2 * Margin;
    const int height = static_cast<int>(bitmap.rows) + 2 * Margin;
    // Thickening raises the distances, so they must reach beyond the margin: cut off at -12, a
    // bold 0.9 would end at 0.5 - 11.1 / 24, about 0.04, instead of 0.
    const int reach = Margin + CeilToInt(thickening);

    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (float distance : SignedDistances(CoverageOf(bitmap, width, height), width, reach)) {
        pixels.push_back(Color32::From({1, 1, 1, Clamp01(0.5f + (distance + thickening) / (2 * Margin))}));
    }

    // Reserve may add a page, so the last page is the right one only after this call.
    const auto [x, y] = Reserve(width, height);
    pages.back()->SetPixels(x, y, width, height, pixels);
    glyph.page = pages.back().get();
    glyph.box.size = Vector2{width, height} / float{PixelsPerEm};
    glyph.uv = {Vector2{x, y} / float{PageSize}, Vector2{width, height} / float{PageSize}};
}

std::pair<int, int> GlyphAtlas::Reserve(int width, int height) {
    if (shelfX + width > PageSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    // Tested for every glyph, not just on a new shelf: a taller one may stick out of the page
    // where its neighbours fit.
    if (pages.empty() || shelfY + height > PageSize) {
        pages.push_back(std::make_shared<Texture>(PageSize, PageSize));
        shelfX = shelfY = shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
    return {std::exchange(shelfX, shelfX + width), shelfY};
}

}  // namespace Engine
