#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

/// Culls and sorts a camera's draws. The results point into the list.
class DrawOrder {
public:
    using Draws = std::vector<const Draw*>;

    /// Drops the draws that have nothing to show, and gives the rest their bounds.
    explicit DrawOrder(DrawList& draws);

    /// Roughly from near to far, with equal meshes side by side.
    Draws Opaque(const Camera& camera) const;
    Draws Blended(const Camera& camera) const;
    Draws ShadowCasters(const Frustum& light) const;
    Draws BySortingOrder() const;

private:
    const DrawList& draws;
};

}  // namespace Engine
