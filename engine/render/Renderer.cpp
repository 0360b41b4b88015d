/*
 * Turns a renderer into draws, one for each sub-mesh of the mesh that Describe supplies.
 * CollectDraws fills in what renderers have in common, then lets Describe set or replace the rest.
 * Materials may be shared with other renderers; the flags in `owned` record which slots
 * OwnMaterial has already made private.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Renderer::Fields(FieldVisitor& field) {
    field("materials", materials);
    std::shared_ptr<Material> first = SharedMaterial();
    field("material", first);
    // Set only on a change: a visitor that leaves the value alone must not add a slot or clear the
    // owned flag.
    if (first != SharedMaterial()) SetSharedMaterial(first);

    field("castShadows", castShadows);
    field("sortingOrder", sortingOrder);
    field("drawDistance", drawDistance);
}

void Renderer::CollectDraws(const Camera& camera, DrawList& draws) {
    const Transform& transform = GetTransform();
    if (materials.empty()) return;
    if (drawDistance > 0 && Distance(transform.Position(), camera.GetTransform().Position()) > drawDistance) return;

    Draw draw{.matrix = transform.LocalToWorld(),
              .properties = properties.IsEmpty() ? nullptr : &properties,
              .castShadows = castShadows,
              .sortingOrder = sortingOrder};
    Describe(draw);
    if (!draw.mesh) return;
    for (; draw.subMesh < draw.mesh->SubMeshCount(); ++draw.subMesh) {
        // With 2 materials, sub-meshes 0 to 3 take materials 0, 1, 1 and 1.
        draw.material = materials[std::min<std::size_t>(draw.subMesh, materials.size() - 1)].get();
        draws.push_back(draw);
    }
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
    if (!owned.empty()) owned.front() = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(int index) {
    if (materials.empty()) materials.emplace_back();
    std::shared_ptr<Material>& material = materials.at(index);
    // New slots start as false, so they count as shared until copied.
    owned.resize(materials.size());
    if (!owned[index]) material = material ? material->Copy() : std::make_shared<Material>();
    owned[index] = true;
    return material;
}

}  // namespace Engine
