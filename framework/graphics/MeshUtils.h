#pragma once

#include <memory>
#include <vector>

#include "framework/Namespaces.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace BroltLib::Utils::MeshUtils {

/// Replaces what `mesh` holds with the first sub-mesh of each of `meshes`, which may include it.
void CombineMeshes(Mesh& mesh, const std::vector<std::shared_ptr<Mesh>>& meshes);
std::shared_ptr<Mesh> CombineMeshes(const std::vector<std::shared_ptr<Mesh>>& meshes);

}  // namespace BroltLib::Utils::MeshUtils
