#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// Bakes a skinned mesh's pose into a plain mesh in every frame, for a collider to follow it.
class MeshSyncMono final : public Behaviour {
public:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<MeshFilter> meshFilter;
    Ref<MeshCollider> meshCollider;
    /// Not authored: an authored mesh is shared, and the copies of this object would overwrite each other's pose.
    std::shared_ptr<Mesh> mesh;

    void Fields(FieldVisitor& field) override;
    void Awake() override { SetupMesh(); }
    void Update() override;

    /// Gives the filter and the collider a new mesh to bake into.
    void SetupMesh();
};

}  // namespace BroltGame
