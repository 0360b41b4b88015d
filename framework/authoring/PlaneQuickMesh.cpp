/*
 * Lays out a flat grid row by row along z, the order in which SetGrid joins it, with texture
 * coordinates from 0 to 1.
 */
#include "framework/authoring/PlaneQuickMesh.h"

#include "engine/core/FieldVisitor.h"

namespace BroltLib::QuickMesh {

void PlaneQuickMesh::Fields(FieldVisitor& field) {
    QuickMeshBase::Fields(field);
    field("gridNumberX", gridNumberX);
    field("gridNumberZ", gridNumberZ);
}

void PlaneQuickMesh::AddVertices() {
    for (int row = 0; row <= gridNumberZ; ++row) {
        for (int column = 0; column <= gridNumberX; ++column) {
            // Both ends are included, so 2 by 1 quads take 3 * 2 vertices. HasValidNumbers has
            // already ruled out a division by zero.
            const Vector2 fraction = Vector2(column, row) / Vector2(gridNumberX, gridNumberZ);
            vertices.emplace_back((fraction.x - 0.5f) * xSize, 0, (fraction.y - 0.5f) * zSize);
            normals.push_back(Axis::Up);
            uv.push_back(fraction);
        }
    }
}

}  // namespace BroltLib::QuickMesh
