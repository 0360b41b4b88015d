#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class CanvasMesh;
struct Glyph;

/// A text set into a box, kept until one of the two or the style changes.
class TextLayout {
public:
    /// Tells whether anything had changed. A side of the box that is 0 or less sets no limit.
    bool Set(const std::string& newText, const TextStyle& newStyle, const Rect& newBox);

    Vector2 Size() const { return size; }
    void Paint(Color color, CanvasMesh& mesh) const;

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        Vector2 pen;
    };

    void Arrange();
    void PaintPass(Color color, float growth, Vector2 offset, CanvasMesh& mesh) const;

    std::string text;
    TextStyle style;
    Rect box;

    std::vector<PlacedGlyph> placed;
    float fontSize = 0;  ///< After shrinking.
    Vector2 size;
};

}  // namespace Engine
