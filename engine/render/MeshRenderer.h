#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

/// Holds the mesh of its object.
class MeshFilter final : public Behaviour {
public:
    void Fields(FieldVisitor& field) override;

    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;

private:
    void Describe(Draw& draw) override;
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter;
};

}  // namespace Engine
