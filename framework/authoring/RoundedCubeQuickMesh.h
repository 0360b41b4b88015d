#pragma once

#include "framework/authoring/QuickMeshBase.h"

namespace BroltLib::QuickMesh {

/// A box with rounded edges and corners, without texture coordinates.
///
/// Its vertices are the surface points of a lattice whose planes crowd into the roundings: the rings round its sides
/// from the bottom up, then the inside of the top, then the inside of the bottom.
class RoundedCubeQuickMesh final : public RoundedQuickMeshBase {
public:
    RoundedCubeQuickMesh() : RoundedQuickMeshBase(0.1f, 3) {}

private:
    enum class Cap { Top, Bottom };

    void AddVertices() override;
    void AddQuads(std::vector<int>& triangles) const override;

    /// The lattice's cells along each axis.
    int Cells() const { return 2 * RoundingSteps() + 1; }
    int RingSize() const { return 4 * Cells(); }

    void SetVertex(int x, int y, int z);
    void CreateTopFace(std::vector<int>& triangles) const { CreateCap(triangles, Cap::Top); }
    void CreateBottomFace(std::vector<int>& triangles) const { CreateCap(triangles, Cap::Bottom); }
    void CreateCap(std::vector<int>& triangles, Cap cap) const;
    int CapVertex(Cap cap, int x, int z) const;
};

}  // namespace BroltLib::QuickMesh
