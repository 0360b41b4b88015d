#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class CanvasMesh;
class TextLayout;

/// UTF-8 text in the scene, on its object's xy plane; it reads rightly when seen along the object's forward axis.
/// The style's fields are authored beside its own.
class WorldText final : public Drawable {
public:
    WorldText();
    ~WorldText() override;

    void Fields(FieldVisitor& field) override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;

    std::string text;
    Color color = Colors::White;
    TextStyle style{.fontSize = 1};
    /// The box, centred on the object. A side of 0 sets no limit.
    Vector2 size;
    int sortingOrder = 0;

private:
    std::unique_ptr<TextLayout> layout;
    std::unique_ptr<CanvasMesh> mesh;
    Color paintedColor;
};

}  // namespace Engine
