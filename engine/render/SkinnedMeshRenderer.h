#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh whose vertices follow bones. Without bones it is a plain mesh at the object's pose.
class SkinnedMeshRenderer final : public Renderer {
public:
    void Fields(FieldVisitor& field) override;
    /// Takes the bones' authored pose as the mesh's rest pose.
    void OnValidate() override;
    Bounds GetBounds() const override;

    /// Fills `target` with the current pose, relative to the object's position and rotation: its scale is baked in.
    void BakeMesh(Mesh& target) const;

    std::shared_ptr<Mesh> mesh;
    /// At most `Mesh::MaxBones`, in the order in which the mesh's weights count them.
    std::vector<Ref<Transform>> bones;

private:
    void Describe(Draw& draw) override;
    void UpdatePose() const;
    Bounds PosedBounds() const;

    struct RestPose {
        Matrix4x4 meshToBone;
        void Fields(FieldVisitor& field);
    };

    std::vector<RestPose> restPoses;
    mutable std::vector<Matrix4x4> pose;
};

}  // namespace Engine
