/*
 * Appends meshes to a fresh one under a default-constructed matrix, passing over null entries.
 */
#include "framework/graphics/MeshUtils.h"

#include "engine/render/Mesh.h"

namespace BroltLib::Utils::MeshUtils {

void CombineMeshes(Mesh& mesh, const std::vector<std::shared_ptr<Mesh>>& meshes) {
    const std::shared_ptr<Mesh> combined = CombineMeshes(meshes);
    // Clearing waits until the combined copy is built, since `mesh` may itself be among the
    // sources.
    mesh.Clear();
    mesh.Append(*combined, Matrix4x4{});
}

std::shared_ptr<Mesh> CombineMeshes(const std::vector<std::shared_ptr<Mesh>>& meshes) {
    auto combined = std::make_shared<Mesh>();
    for (const auto& part : meshes) {
        if (part) combined->Append(*part, Matrix4x4{});
    }
    return combined;
}

}  // namespace BroltLib::Utils::MeshUtils
