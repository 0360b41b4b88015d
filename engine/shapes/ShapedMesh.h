#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/shapes/Shape.h"

namespace Engine {

/// A shape, another mesh, a group of further parts, or all of these, placed within the part above it.
struct MeshPart {
    void Fields(FieldVisitor& field);

    Shape shape;
    std::shared_ptr<Mesh> mesh;
    std::vector<MeshPart> parts;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};

    /// Adds a twin across the yz plane of the part above; it follows the twin bones.
    bool mirror = false;
    /// Each copy is moved by `step` and turned by `turn`, about the origin of the part above, from the one before.
    int copies = 1;
    Vector3 step;
    Quaternion turn;

    // Left out, these are taken from the part above.
    Color color;
    std::string bone;
    // The shape blends into these towards its top, or towards the end of its path.
    Color endColor;
    std::string endBone;
};

/// A mesh that content describes as a tree of shapes, merged so that it takes one draw.
class ShapedMesh final : public Mesh {
public:
    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;

    const MeshPart& Root() const { return root; }

private:
    MeshPart root;
    /// In the order of the renderer's bones. Without any the mesh is rigid, whatever bones its parts name.
    std::vector<std::string> bones;
};

}  // namespace Engine
