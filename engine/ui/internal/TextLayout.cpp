/*
 * Breaks a text into lines, places its glyphs in a box and turns them into quads. Set stores its
 * input and runs Arrange only if something differs; Arrange looks up the letters, breaks lines at
 * ever smaller sizes if the style shrinks, and records a pen position for each visible glyph.
 * Paint reads these records and the final font size, so it draws nothing before Set. Widths stay
 * in shares of the font size until Arrange multiplies them, and y grows upwards.
 */
#include "engine/ui/internal/TextLayout.h"

#include <limits>

#include "engine/core/Unicode.h"
#include "engine/ui/internal/CanvasMesh.h"
#include "engine/ui/internal/GlyphAtlas.h"

namespace Engine {
namespace {

// Shares of the font size.
constexpr float LineHeight = 1.2f;
constexpr float BaselineDepth = 0.99f;  // below the line's top; it centres the capitals
constexpr float SmoothingMargin = 0.07f;
// Must stay below GlyphAtlas::Spread, where the field's alpha has fallen to 0 and no edge can be
// told from empty space.
constexpr float MaxOutlineWidth = 0.16f;

constexpr float NoLimit = std::numeric_limits<float>::infinity();

struct Letter {
    char32_t character;
    const Glyph* glyph;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Japanese and Chinese have no spaces: a line may break at any character.
bool IsIdeographic(char32_t character) { return character >= U'\u2e80'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U" !?、。，！？）」ーっゃゅょッャュョ";
    if (NeverFirst.find(after) != std::u32string_view::npos) return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

/// The longest line from `begin` that fits; its width leaves out trailing spaces. A word that is too long for any line
/// overflows, unless it may be split.
Line NextLine(const std::vector<Letter>& letters, std::size_t begin, float maxWidth, bool splitWords) {
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        // Saved before the letter is added, so the line ends just ahead of it. With advances of
        // 0.5 and a maximum of 2, "ab cde" saves end 3 and width 1 at the c; the d brings the pen
        // to 2.5, and that saved line is returned.
        if (line.end > begin && MayBreakBetween(letters[line.end - 1].character, letter.character)) atLastBreak = line;

        pen += letter.glyph->advance;
        // A space may hang over the edge: it moves the pen but neither forces a break nor widens
        // the line.
        if (letter.character == U' ') continue;
        if (pen > maxWidth && atLastBreak.end > begin) return atLastBreak;
        // Keeps at least one letter on the line, however narrow the box; otherwise BreakLines
        // would never advance.
        if (pen > maxWidth && splitWords && line.end > begin) return line;
        line.width = pen;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth, bool splitWords) {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < letters.size();) {
        next = lines.emplace_back(NextLine(letters, next, maxWidth, splitWords)).end;
        // Steps over the newline that ended the line. Two in a row give an empty line between
        // them, but one at the very end of the text adds no line.
        if (next < letters.size() && letters[next].character == U'\n') ++next;
    }
    return lines;
}

Vector2 ExtentOf(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * LineHeight};
}

std::vector<Letter> LettersOf(const std::string& text, Font font) {
    std::vector<Letter> letters;
    for (char32_t character : Unicode::Decode(text)) {
        const bool control = character < U' ';
        // Control characters look like spaces but keep their own code, by which NextLine finds the
        // newlines.
        letters.push_back({character, &GlyphAtlas::Instance().Find(control ? U' ' : character, font)});
    }
    return letters;
}

/// From (0, 0) for the bottom left to (1, 1).
Vector2 AnchorOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the alignments being numbered row by row from the top left: 0 gives (0, 1), 4
    // gives (0.5, 0.5) and 8 gives (1, 0).
    return Vector2{index % 3, 2 - index / 3} * 0.5f;
}

Rect Inset(const Rect& rect, Vector2 amount) { return {rect.position + amount, rect.size - amount * 2.0f}; }

}  // namespace

bool TextLayout::Set(const std::string& newText, const TextStyle& newStyle, const Rect& newBox) {
    if (text == newText && style == newStyle && box == newBox) return false;
    text = newText;
    style = newStyle;
    box = newBox;
    Arrange();
    return true;
}

void TextLayout::Arrange() {
    constexpr float ShrinkStep = 0.96f;
    constexpr float SmallestShare = 0.2f;

    placed.clear();
    size = {};
    if (!(style.fontSize > 0)) return;

    const std::vector<Letter> letters = LettersOf(text, style.font);
    const Vector2 room{box.size.x > 0 ? box.size.x : NoLimit, box.size.y > 0 ? box.size.y : NoLimit};
    std::vector<Line> lines;
    // Lines are broken anew at each size, since smaller letters may need fewer of them. Words are
    // not split while shrinking, so a long word makes the text smaller instead. The first share
    // below 0.2 ends the search and is used even if the text still does not fit.
    for (float share = 1;; share *= ShrinkStep) {
        fontSize = style.fontSize * share;
        lines = BreakLines(letters, style.wrap ? room.x / fontSize : NoLimit, !style.shrinkToFit);
        size = ExtentOf(lines) * fontSize;
        if (!style.shrinkToFit || (size.x <= room.x && size.y <= room.y) || share < SmallestShare) break;
    }

    const Vector2 anchor = AnchorOf(style.alignment);
    // The free height times the anchor, plus the text's height, gives the top of the text; the
    // first baseline lies below that. One line of size 20 is 24 high: centred in a box of 100 from
    // y = 0, its top is at 62 and its baseline at 42.2.
    Vector2 pen{0, box.position.y + (box.size.y - size.y) * anchor.y + size.y - BaselineDepth * fontSize};
    for (const Line& line : lines) {
        pen.x = box.position.x + (box.size.x - line.width * fontSize) * anchor.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (letters[i].glyph->page) placed.push_back({letters[i].glyph, pen});
            pen.x += letters[i].glyph->advance * fontSize;
        }
        pen.y -= LineHeight * fontSize;
    }
}

void TextLayout::Paint(Color color, CanvasMesh& mesh) const {
    // All outlines first, so that none covers its neighbour's face.
    if (style.outlineWidth > 0 || style.outlineDrop != 0) {
        // The text's alpha is multiplied in, so that the outline fades along with the face.
        PaintPass(style.outlineColor * Color{1, 1, 1, color.a}, std::clamp(style.outlineWidth, 0.0f, MaxOutlineWidth),
                  {0, -style.outlineDrop * fontSize}, mesh);
    }
    PaintPass(color, 0, {}, mesh);
}

void TextLayout::PaintPass(Color color, float growth, Vector2 offset, CanvasMesh& mesh) const {
    // Trims each quad to what the pass can show. The UV rectangle is trimmed by the same part of
    // its own size, so the letter keeps its scale.
    const Vector2 unusedMargin{std::max(0.0f, GlyphAtlas::Spread - growth - SmoothingMargin)};
    // The alpha at which the shape ends: 0.5 without growth, and about 0.07 at the widest outline
    // of 0.16.
    const float edge = 0.5f - 0.5f * growth / GlyphAtlas::Spread;

    for (const auto& [glyph, pen] : placed) {
        const Rect shape = Inset(glyph->box, unusedMargin);
        mesh.AddQuad({pen + offset + shape.position * fontSize, shape.size * fontSize},
                     Inset(glyph->uv, unusedMargin * glyph->uv.size / glyph->box.size), {color, glyph->page, edge});
    }
}

}  // namespace Engine
