#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// An unlit, blended picture in its object's x-y plane, seen from both sides. It needs no material.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() { castShadows = false; }

    void Fields(FieldVisitor& field) override;
    void Awake() override;
    Bounds GetBounds() const override;

    /// Null draws a plain rectangle.
    std::shared_ptr<Texture> sprite;
    Color color = Colors::White;
    /// In the object's units.
    Vector2 size{1, 1};
    /// The point of the picture that lies at the object's origin.
    Vector2 pivot{0.5f, 0.5f};

private:
    void Describe(Draw& draw) override;
    Matrix4x4 QuadToWorld() const;

    Mesh quad = Mesh::UnitQuad();
};

}  // namespace Engine
