#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "framework/Namespaces.h"

namespace Engine {
class Material;
class Mesh;
class Renderer;
class SceneObject;
}  // namespace Engine

namespace BroltLib::Utils {

/// Draws a template's meshes without placing it in the scene. The pose given replaces its root's position and rotation.
class TemplateRenderer {
public:
    explicit TemplateRenderer(const SceneObject& original) { UpdateCache(original); }

    /// Looks at the meshes again only when this is another template.
    void UpdateTemplate(const SceneObject& original);

    void DrawMesh(Vector3 pos, Quaternion rot, Vector3 scale, int layer = 0) const;
    void DrawMeshNow(Vector3 pos, Quaternion rot, Vector3 scale) const;

    /// Each part's own texture and colour are copied into `material` first.
    void DrawMeshNow(Vector3 pos, Quaternion rot, Vector3 scale, Material& material) const;
    void DrawGizmos(Vector3 pos, Quaternion rot, Vector3 scale, Color color) const;

private:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 matrix;
        std::shared_ptr<Material> material;
        int subMeshIdx = 0;
    };

    void UpdateCache(const SceneObject& original);
    void AddParts(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const Renderer& renderer);

    std::vector<Part> parts;
    ObjectId templateId;
};

}  // namespace BroltLib::Utils
