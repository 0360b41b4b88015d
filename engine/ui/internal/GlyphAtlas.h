#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/ui/TextStyle.h"

struct FT_Bitmap_;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

class Texture;

/// Lengths are shares of the font size, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    /// With a margin of `GlyphAtlas::Spread` all round.
    Rect box;
    Rect uv;
    /// Null for a blank.
    const Texture* page = nullptr;
    /// No font has the character; it is drawn as the main font's sign for that.
    bool missing = false;
};

/// The characters used so far, each kept once as a distance field, which stays crisp at any size and gives outlines for
/// free. A page's alpha is 0.5 on the edge and falls to 0 at `Spread` outside it; shaders/text.glsl reads it.
class GlyphAtlas {
public:
    static constexpr float Spread = 0.1875f;

    /// Throws `std::runtime_error` when a font cannot be opened.
    static GlyphAtlas& Instance();
    /// Frees the fonts and pages. No laid-out text may be left.
    static void Release();

    const Glyph& Find(char32_t character, Font font);

private:
    template <class T>
    using Handle = std::unique_ptr<T, int (*)(T*)>;

    GlyphAtlas();

    Handle<FT_FaceRec_> Open(const char* path) const;
    Glyph Render(char32_t character, Font font);
    void Store(const FT_Bitmap_& bitmap, float thickening, Glyph& glyph);
    std::pair<int, int> Reserve(int width, int height);

    Handle<FT_LibraryRec_> library;
    std::array<Handle<FT_FaceRec_>, 2> faces;
    Handle<FT_FaceRec_> fallback;
    std::map<std::pair<char32_t, Font>, Glyph> glyphs;

    // The last page fills in shelves, from the bottom left.
    std::vector<std::shared_ptr<Texture>> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace Engine
