/*
 * Flattens a template's mesh objects into a list of parts, each one sub-mesh with its material and
 * its matrix relative to the root, and draws that list at any pose. UpdateCache rebuilds the list
 * and the draw methods only read it, so later movement inside the template does not show in the
 * cached matrices or baked meshes until another template is taken in.
 */
#include "framework/graphics/TemplateRenderer.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace BroltLib::Utils {
namespace {

Matrix4x4 UnscaledPose(const Transform& transform) {
    return TRS(transform.Position(), transform.Rotation(), {1, 1, 1});
}

}  // namespace

void TemplateRenderer::UpdateTemplate(const SceneObject& original) {
    if (original.Id() != templateId) UpdateCache(original);
}

void TemplateRenderer::UpdateCache(const SceneObject& original) {
    parts.clear();
    templateId = original.Id();
    // Only the root's position and rotation are undone, so its scale stays in the part matrices: a
    // root scaled by 2 is drawn at twice the size even when `scale` is 1.
    const Matrix4x4 worldToRoot = Inverse(UnscaledPose(original.GetTransform()));

    for (const Ref<MeshFilter>& filter : original.GetComponentsInChildren<MeshFilter>()) {
        const Ref<MeshRenderer> renderer = filter->GetSceneObject().GetComponent<MeshRenderer>();
        if (renderer && filter->mesh)
            AddParts(filter->mesh, worldToRoot * filter->GetTransform().LocalToWorld(), *renderer);
    }
    for (const Ref<SkinnedMeshRenderer>& renderer : original.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!renderer->mesh) continue;
        const auto posed = std::make_shared<Mesh>();
        renderer->BakeMesh(*posed);  // with the scale in it
        // The bake already holds the scale, so LocalToWorld here would apply it twice.
        AddParts(posed, worldToRoot * UnscaledPose(renderer->GetTransform()), *renderer);
    }
}

void TemplateRenderer::AddParts(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const Renderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    for (int i = 0; i < mesh->SubMeshCount() && !materials.empty(); ++i) {
        // Sub-meshes beyond the last material reuse it: three sub-meshes with two materials take
        // 0, 1 and 1. A null material leaves its sub-mesh undrawn.
        const auto& material = i < std::ssize(materials) ? materials[i] : materials.back();
        if (material) parts.push_back({mesh, matrix, material, i});
    }
}

void TemplateRenderer::DrawMesh(Vector3 pos, Quaternion rot, Vector3 scale, int layer) const {
    const Matrix4x4 pose = TRS(pos, rot, scale);
    for (const Part& part : parts)
        Graphics::DrawMesh(part.mesh, pose * part.matrix, part.material, layer, part.subMeshIdx);
}

void TemplateRenderer::DrawMeshNow(Vector3 pos, Quaternion rot, Vector3 scale) const {
    const Matrix4x4 pose = TRS(pos, rot, scale);
    for (const Part& part : parts)
        Graphics::DrawMeshNow(*part.mesh, pose * part.matrix, *part.material, part.subMeshIdx);
}

void TemplateRenderer::DrawMeshNow(Vector3 pos, Quaternion rot, Vector3 scale, Material& material) const {
    const Matrix4x4 pose = TRS(pos, rot, scale);
    for (const Part& part : parts) {
        // `material` is overwritten for each part and keeps the last part's texture and colour
        // afterwards.
        material.SetMainTexture(part.material->MainTexture());
        material.SetMainColor(part.material->MainColor());
        Graphics::DrawMeshNow(*part.mesh, pose * part.matrix, material, part.subMeshIdx);
    }
}

void TemplateRenderer::DrawGizmos(Vector3 pos, Quaternion rot, Vector3 scale, Color color) const {
    const Matrix4x4 pose = TRS(pos, rot, scale);
    for (const Part& part : parts) Gizmos::DrawMesh(*part.mesh, part.subMeshIdx, pose * part.matrix, color);
}

}  // namespace BroltLib::Utils
