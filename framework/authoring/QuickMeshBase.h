#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace BroltLib::QuickMesh {

/// Builds a shape of a few numbers, centred on its object. In content, it fills the object's `MeshFilter`.
class QuickMeshBase : public Behaviour {
public:
    /// Empties `mesh` and gives it the vertices. Throws std::invalid_argument for numbers that make no shape.
    void GenerateVertices();

    /// Comes after GenerateVertices.
    void CreateTriangles();

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;

    float xSize = 1;
    float zSize = 1;
    std::shared_ptr<Mesh> mesh;

protected:
    virtual bool HasValidNumbers() const = 0;
    virtual void AddVertices() = 0;
    virtual void AddQuads(std::vector<int>& triangles) const = 0;

    /// Seen from the front, the first digit counts to the right and the second upwards.
    static void SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11);

    /// Joins vertices that were added row by row.
    static void SetGrid(std::vector<int>& triangles, int quadsInRow, int rows);

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
};

/// A shape with a height and with rounded edges.
class RoundedQuickMeshBase : public QuickMeshBase {
public:
    void Fields(FieldVisitor& field) override;

    float ySize = 1;
    /// The radius of the rounding.
    float roundness;
    /// The vertices inside each rounding, on either side of its middle.
    int extraVrtxNumber;

protected:
    RoundedQuickMeshBase(float roundness, int extraVrtxNumber)
        : roundness(roundness), extraVrtxNumber(extraVrtxNumber) {}

    bool HasValidNumbers() const override;
    Vector3 Size() const { return {xSize, ySize, zSize}; }
    int RoundingSteps() const { return extraVrtxNumber + 1; }
};

}  // namespace BroltLib::QuickMesh
