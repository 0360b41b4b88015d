/*
 * Poses a mesh by its bones. OnValidate records where the mesh lies relative to each bone, and
 * UpdatePose combines that with the bones' present matrices into `pose`. Describe, GetBounds and
 * BakeMesh call UpdatePose before they use `pose`, so it follows bones that have moved since.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SkinnedMeshRenderer::RestPose::Fields(FieldVisitor& field) {
    field("x", meshToBone[0]);
    field("y", meshToBone[1]);
    field("z", meshToBone[2]);
    field("w", meshToBone[3]);
}

void SkinnedMeshRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("mesh", mesh);
    field("bones", bones);
    field("restPoses", restPoses);
}

void SkinnedMeshRenderer::OnValidate() {
    if (bones.size() > Mesh::MaxBones) throw std::invalid_argument("too many bones");
    restPoses.clear();
    for (const Ref<Transform>& bone : bones) {
        // While the bones have not moved, a bone's matrix times this product gives the object's
        // own matrix back, so the mesh appears undeformed.
        restPoses.push_back({Inverse(bone->LocalToWorld()) * GetTransform().LocalToWorld()});
    }
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (!mesh) return {GetTransform().Position(), {}};
    UpdatePose();
    return PosedBounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const {
    if (!mesh) throw std::logic_error("there is no mesh to bake");
    UpdatePose();
    // The object's scale is left out here and so stays in the vertices: at scale 2, an undeformed
    // vertex at 1 comes out at 2.
    const Matrix4x4 worldToObject = Inverse(TRS(GetTransform().Position(), GetTransform().Rotation(), Vector3{1}));

    std::vector<Vector3> vertices = mesh->Vertices();
    std::vector<Vector3> normals = mesh->Normals();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const BoneWeight skin = mesh->BoneWeightAt(i);
        Matrix4x4 blended{0};
        for (std::size_t k = 0; k < skin.bones.size(); ++k) blended += pose.at(skin.bones[k]) * skin.weights[k];
        vertices[i] = MultiplyPoint(worldToObject, MultiplyPoint(blended, vertices[i]));
        if (i < normals.size())
            normals[i] = Normalized(MultiplyVector(worldToObject, MultiplyVector(blended, normals[i])));
    }

    target = *mesh;
    target.SetVertices(vertices);
    target.SetNormals(normals);
    // Weights left in place would let bones move the posed vertices a second time.
    target.SetBoneWeights({});
}

void SkinnedMeshRenderer::Describe(Draw& draw) {
    if (!mesh) return;
    draw.mesh = mesh.get();
    if (bones.empty()) return;
    UpdatePose();
    draw.bones = pose;
    draw.bounds = PosedBounds();
}

void SkinnedMeshRenderer::UpdatePose() const {
    if (bones.empty()) {
        // Every index below MaxBones finds the object's matrix, so BakeMesh can blend without a
        // special case for missing bones.
        pose.assign(Mesh::MaxBones, GetTransform().LocalToWorld());
        return;
    }
    pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose[i] = bones[i]->LocalToWorld() * restPoses.at(i).meshToBone;
    }
}

// A vertex is a blend of where its bones would take it, so it lies within the box around all of those places.
Bounds SkinnedMeshRenderer::PosedBounds() const {
    // UpdatePose must have run; it leaves at least one matrix in `pose`, as it fills in either one
    // for each bone or MaxBones.
    Bounds bounds = mesh->GetBounds().Transformed(pose.front());
    for (const Matrix4x4& bone : pose) bounds.Encapsulate(mesh->GetBounds().Transformed(bone));
    return bounds;
}

}  // namespace Engine
