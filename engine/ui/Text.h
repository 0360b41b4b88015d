#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class TextLayout;

/// UTF-8 text on a canvas. The style's fields are authored beside its own. It is no raycast target by default.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    void Fields(FieldVisitor& field) override;
    void Paint(const Rect& area, CanvasMesh& mesh) override;

    /// The size that the text takes in its rectangle, after wrapping and shrinking.
    Vector2 LaidOutSize() const;

    std::string text;
    TextStyle style;

private:
    std::unique_ptr<TextLayout> layout;
};

}  // namespace Engine
