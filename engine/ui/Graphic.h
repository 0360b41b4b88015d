#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class CanvasMesh;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public UIBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    /// For the canvas: adds the shapes, in the object's own space.
    virtual void Paint(const Rect& area, CanvasMesh& mesh) = 0;

    Color color = Colors::White;
    /// Whether its rectangle counts as UI under the pointer and shields what lies behind, even while it is invisible.
    bool raycastTarget = true;
};

}  // namespace Engine
