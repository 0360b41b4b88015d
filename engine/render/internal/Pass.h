#pragma once

#include <optional>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/internal/GlObject.h"

namespace Engine {

class Program;

/// Sends draws to the bound target, all seen from one place.
struct Pass {
    Matrix4x4 viewProjection{1};
    Matrix4x4 worldToShadow{1};
    /// The light, sky and fog: what a shader gets where its material has no value.
    MaterialPropertyBlock environment;
    bool useDepth = true;
    /// The space that the shadow map covers. Draws whose bounds lie outside take the cheaper shader.
    std::optional<Frustum> shadowed;
    /// Set for a shadow map: it takes the place of every material's shader, and back faces are drawn for front ones.
    const Shader* depthShader = nullptr;
    GLenum primitive = GL_TRIANGLES;

    /// Draws in the given order; neighbours that differ only in their matrix go in one call. What fails is logged.
    Graphics::Statistics Run(std::span<const Draw* const> draws) const;
    /// Throws what fails.
    void Run(const Draw& draw) const;

private:
    void DrawInstances(const Draw& draw, std::span<const Matrix4x4> matrices) const;
    bool IsShadowed(const Draw& draw) const;
    Program* ChooseProgram(const Draw& draw) const;
    void SetProperties(Program& program, const Draw& draw) const;
    void SetRasterState(const Draw& draw) const;
};

}  // namespace Engine
