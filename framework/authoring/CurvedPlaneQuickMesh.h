#pragma once

#include "framework/authoring/QuickMeshBase.h"

namespace BroltLib::QuickMesh {

/// A floor that curves up into a wall at its far end, like a photographer's backdrop.
class CurvedPlaneQuickMesh final : public RoundedQuickMeshBase {
public:
    CurvedPlaneQuickMesh() : RoundedQuickMeshBase(0.5f, 5) {}

private:
    void AddVertices() override;
    void AddQuads(std::vector<int>& triangles) const override { SetGrid(triangles, 1, 2 * RoundingSteps() + 2); }

    /// Takes a point of the floor or the wall as they would meet in a sharp corner.
    void AddRow(float y, float z);
};

}  // namespace BroltLib::QuickMesh
