/*
 * Builds the backdrop from rows of two vertices, which run along the floor, round the bend and up
 * the wall.
 */
#include "framework/authoring/CurvedPlaneQuickMesh.h"

namespace BroltLib::QuickMesh {

void CurvedPlaneQuickMesh::AddVertices() {
    const int steps = RoundingSteps();
    AddRow(0, 0);
    // The row at k = 0 is the sharp corner itself and becomes the middle of the bend. In all there
    // are 2 * steps + 3 rows, one more than the rows of quads in AddQuads.
    for (int k = steps; k >= 0; --k) AddRow(0, zSize - roundness * k / steps);
    for (int k = 1; k <= steps; ++k) AddRow(roundness * k / steps, zSize);
    AddRow(ySize, zSize);
}

void CurvedPlaneQuickMesh::AddRow(float y, float z) {
    for (const float u : {0.0f, 1.0f}) {
        const Vector3 sharp{u * xSize, y, z};
        const Vector3 inner{sharp.x, std::max(y, roundness), std::min(z, zSize - roundness)};
        // Points from the surface to the bend's axis: straight up on the floor, towards -z on the
        // wall.
        const Vector3 normal = Normalized(inner - sharp);
        vertices.push_back(inner - normal * roundness - Size() / 2.0f);
        normals.push_back(normal);
        uv.emplace_back(u, (z + y) / (zSize + ySize));
    }
}

}  // namespace BroltLib::QuickMesh
