/*
 * Draws and measures whatever mesh the object's `MeshFilter` holds at that moment, so swapping the
 * filter's mesh takes effect without telling the renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void MeshFilter::Fields(FieldVisitor& field) { field("mesh", mesh); }

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Describe(Draw& draw) { draw.mesh = FindMesh(); }

const Mesh* MeshRenderer::FindMesh() const {
    // The filter is remembered once found; until then each call searches again, so it may be added
    // after the renderer.
    if (!filter) filter = GetSceneObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

}  // namespace Engine
