#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// Any texture, a render texture too, stretched over the rectangle as it is.
class RawImage final : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Paint(const Rect& area, CanvasMesh& mesh) override;

    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
