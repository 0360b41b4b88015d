#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

class FieldVisitor;

/// What either lacks, such as Japanese and Chinese, comes from the fallback font.
enum class Font { Bold, Regular };

constexpr std::array<std::string_view, 2> EnumNames(Font) { return {"bold", "regular"}; }

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::array<std::string_view, 9> EnumNames(TextAlignment) {
    return {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

/// How a text is set into its box.
struct TextStyle {
    void Fields(FieldVisitor& field);
    bool operator==(const TextStyle&) const = default;

    Font font = Font::Bold;
    /// In the units of the box. A line takes 1.2 times as much.
    float fontSize = 40;
    TextAlignment alignment = TextAlignment::Center;
    /// Breaks lines at the box's width. A line feed always breaks.
    bool wrap = true;
    /// Sets the text smaller where it would overflow the box.
    bool shrinkToFit = true;

    /// As a share of the font size, up to 0.16.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    /// Lowers the outline by this share of the font size, which reads as a shadow.
    float outlineDrop = 0;
};

}  // namespace Engine
