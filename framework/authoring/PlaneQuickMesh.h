/*
 * Declares a flat mesh whose two grid numbers count quads, not vertices, along x and z.
 */
#pragma once

#include "framework/authoring/QuickMeshBase.h"

namespace BroltLib::QuickMesh {

/// A level grid that faces up.
class PlaneQuickMesh final : public QuickMeshBase {
public:
    void Fields(FieldVisitor& field) override;

    int gridNumberX = 1;
    int gridNumberZ = 1;

private:
    // AddVertices divides by both numbers, so zero must be refused here.
    bool HasValidNumbers() const override { return gridNumberX > 0 && gridNumberZ > 0; }
    void AddVertices() override;
    void AddQuads(std::vector<int>& triangles) const override { SetGrid(triangles, gridNumberX, gridNumberZ); }
};

}  // namespace BroltLib::QuickMesh
