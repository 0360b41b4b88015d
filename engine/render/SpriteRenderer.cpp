/*
 * Draws a unit quad that is placed, scaled and tinted to show a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("sprite", sprite);
    field("color", color);
    field("size", size);
    field("pivot", pivot);
}

void SpriteRenderer::Awake() {
    // CollectDraws skips a renderer without materials, so one is made here unless there is one
    // already.
    if (SharedMaterial()) return;
    const auto material = std::make_shared<Material>(Shader::Find("unlit"));
    material->blend = BlendMode::Alpha;
    material->twoSided = true;
    SetSharedMaterial(material);
}

Bounds SpriteRenderer::GetBounds() const { return quad.GetBounds().Transformed(QuadToWorld()); }

void SpriteRenderer::Describe(Draw& draw) {
    // All vertices share one colour, so the first tells whether it changed.
    if (quad.VertexColors().empty() || quad.VertexColors().front() != color) {
        quad.SetVertexColors(std::vector(quad.Vertices().size(), color));
    }
    draw.mesh = &quad;
    draw.matrix = QuadToWorld();
    draw.texture = sprite.get();
}

Matrix4x4 SpriteRenderer::QuadToWorld() const {
    // Size (2, 1) with pivot (0.5, 0.5) moves the quad by (-1, -0.5).
    return GetTransform().LocalToWorld() * TRS({-pivot * size, 0}, {}, {size, 1});
}

}  // namespace Engine
