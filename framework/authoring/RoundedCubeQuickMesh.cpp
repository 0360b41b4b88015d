/*
 * Builds a rounded box by numbering the surface points of a lattice and pushing each onto the
 * rounding. AddVertices fixes the order of the vertices; AddQuads and CapVertex work out indices
 * from that same order, so the three must change together.
 */
#include "framework/authoring/RoundedCubeQuickMesh.h"

namespace BroltLib::QuickMesh {

void RoundedCubeQuickMesh::AddVertices() {
    const int last = Cells();
    for (int y = 0; y <= last; ++y) {
        // Each side stops short of its last corner, which the next side adds, so a ring holds each
        // corner once.
        for (int x = 0; x < last; ++x) SetVertex(x, y, 0);
        for (int z = 0; z < last; ++z) SetVertex(last, y, z);
        for (int x = last; x > 0; --x) SetVertex(x, y, last);
        for (int z = last; z > 0; --z) SetVertex(0, y, z);
    }
    // The top comes first, as CapVertex expects.
    for (const int y : {last, 0}) {
        for (int z = 1; z < last; ++z) {
            for (int x = 1; x < last; ++x) SetVertex(x, y, z);
        }
    }
}

void RoundedCubeQuickMesh::SetVertex(int x, int y, int z) {
    const float step = roundness / RoundingSteps();
    const auto coordinate = [&](int plane, float size) {
        // Planes are counted from the nearer end. With size 1, roundness 0.1 and 4 steps, plane 4
        // lies at 0.1 and plane 5 at 0.9, so a single cell spans the flat part.
        return plane <= RoundingSteps() ? step * plane : size - step * (Cells() - plane);
    };
    const Vector3 sharp{coordinate(x, xSize), coordinate(y, ySize), coordinate(z, zSize)};

    Vector3 inner;
    // The nearest point of the box that is smaller by the roundness on every side; the surface
    // lies one radius away from it.
    for (int axis = 0; axis < 3; ++axis) inner[axis] = std::clamp(sharp[axis], roundness, Size()[axis] - roundness);
    const Vector3 normal = Normalized(sharp - inner);
    vertices.push_back(inner + normal * roundness - Size() / 2.0f);
    normals.push_back(normal);
}

void RoundedCubeQuickMesh::AddQuads(std::vector<int>& triangles) const {
    const int ring = RingSize();
    for (int y = 0; y < Cells(); ++y) {
        for (int i = 0; i < ring; ++i) {
            const int left = y * ring + i;
            // The remainder joins the ring's last vertex to its first.
            const int right = y * ring + (i + 1) % ring;
            SetQuad(triangles, left, right, left + ring, right + ring);
        }
    }
    CreateTopFace(triangles);
    CreateBottomFace(triangles);
}

void RoundedCubeQuickMesh::CreateCap(std::vector<int>& triangles, Cap cap) const {
    for (int z = 0; z < Cells(); ++z) {
        // Seen from below, the rows run the other way.
        const int lower = cap == Cap::Top ? z : z + 1;
        const int upper = cap == Cap::Top ? z + 1 : z;
        for (int x = 0; x < Cells(); ++x) {
            SetQuad(triangles, CapVertex(cap, x, lower), CapVertex(cap, x + 1, lower), CapVertex(cap, x, upper),
                    CapVertex(cap, x + 1, upper));
        }
    }
}

int RoundedCubeQuickMesh::CapVertex(Cap cap, int x, int z) const {
    const int last = Cells();
    const int rim = cap == Cap::Top ? last * RingSize() : 0;
    // Follows the order of the ring in AddVertices. The corner x = 0, z = 0 must be caught here,
    // since the last case would give it 4 * last, which is beyond the ring.
    if (z == 0) return rim + x;
    if (x == last) return rim + last + z;
    if (z == last) return rim + 3 * last - x;
    if (x == 0) return rim + 4 * last - z;

    const int row = last - 1;
    // The inner points follow all the rings. With 9 cells, the top's start at 10 * 36 = 360 and
    // the bottom's 64 later, at 424.
    const int inside = (last + 1) * RingSize() + (cap == Cap::Top ? 0 : row * row);
    return inside + (z - 1) * row + (x - 1);
}

}  // namespace BroltLib::QuickMesh
