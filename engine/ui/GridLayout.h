#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Gives its object's active children one size and places them in rows, from the top left. The grid as a whole is
/// centred across the rectangle.
class GridLayout final : public UIBehaviour {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The enabled ones.
    static const std::vector<GridLayout*>& All();

    /// Done at the end of every frame.
    void Arrange();

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
    /// Centres the rows that are in use, both ways, instead of hanging a grid of full width from the top.
    bool centered = false;
};

}  // namespace Engine
