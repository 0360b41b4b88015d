#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A flat ribbon through points in the world, lying across its object's forward axis. Its texture's u runs from 0 at
/// the first point to 1 at the last. Give it a two-sided material.
class LineRenderer final : public Renderer {
public:
    LineRenderer() { castShadows = false; }

    void Fields(FieldVisitor& field) override;
    Bounds GetBounds() const override;

    std::vector<Vector3> positions;
    float width = 1;

private:
    void Describe(Draw& draw) override;

    Mesh ribbon;
};

}  // namespace Engine
