/*
 * Runs the steps that the mesh generators share: check the numbers, collect vertices from the
 * subclass, then join them with triangles. OnValidate does all of it and passes the mesh to a
 * MeshFilter if the object has one.
 */
#include "framework/authoring/QuickMeshBase.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace BroltLib::QuickMesh {

void QuickMeshBase::GenerateVertices() {
    // Comes before anything is cleared, so a refusal leaves the previous shape intact. The negated
    // test also refuses a size that is not a number.
    if (!(xSize > 0 && zSize > 0 && HasValidNumbers())) throw std::invalid_argument("these numbers make no shape");
    vertices.clear();
    normals.clear();
    uv.clear();
    AddVertices();

    // An existing mesh is refilled rather than replaced, so whoever shares it gets the new shape.
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUvs(uv);
}

void QuickMeshBase::CreateTriangles() {
    if (!mesh || vertices.empty()) throw std::logic_error("The vertices come before the triangles");
    std::vector<int> triangles;
    AddQuads(triangles);
    mesh->SetTriangles(triangles);
}

void QuickMeshBase::Fields(FieldVisitor& field) {
    field("xSize", xSize);
    field("zSize", zSize);
    field("mesh", mesh);
}

void QuickMeshBase::OnValidate() {
    GenerateVertices();
    CreateTriangles();
    if (const Ref<MeshFilter> filter = GetSceneObject().GetComponent<MeshFilter>()) filter->mesh = mesh;
}

void QuickMeshBase::SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11) {
    // Both triangles run clockwise as seen from the front; swapping two corners would turn the
    // quad round.
    triangles.insert(triangles.end(), {v00, v01, v10, v10, v01, v11});
}

void QuickMeshBase::SetGrid(std::vector<int>& triangles, int quadsInRow, int rows) {
    // A row of 2 quads has 3 vertices, so its first quad joins 0, 1, 3 and 4.
    const int stride = quadsInRow + 1;
    for (int row = 0; row < rows; ++row) {
        for (int v = row * stride; v < row * stride + quadsInRow; ++v)
            SetQuad(triangles, v, v + 1, v + stride, v + stride + 1);
    }
}

void RoundedQuickMeshBase::Fields(FieldVisitor& field) {
    QuickMeshBase::Fields(field);
    field("ySize", ySize);
    field("roundness", roundness);
    field("extraVrtxNumber", extraVrtxNumber);
}

bool RoundedQuickMeshBase::HasValidNumbers() const {
    // Roundings at opposite ends may meet but not overlap, hence twice the radius against the
    // shortest side.
    return ySize > 0 && extraVrtxNumber >= 0 && roundness >= 0 && 2 * roundness <= std::min({xSize, ySize, zSize});
}

}  // namespace BroltLib::QuickMesh
