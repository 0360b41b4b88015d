#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace Engine {

class Material;
class Mesh;
class RenderPipelineAsset;
class RenderTexture;
class Texture;

/// Drawing. All but the pipeline switch needs an open `Window`.
namespace Graphics {

int MaxTextureSize();

/// Null stands for a pipeline of default values.
std::shared_ptr<RenderPipelineAsset> ActivePipeline();
void SetActivePipeline(std::shared_ptr<RenderPipelineAsset> pipeline);

/// Replaces the target's pixels: its point uv takes the source's at uv * scale + offset.
void Blit(const Texture& source, RenderTexture& target, Vector2 scale = {1, 1}, Vector2 offset = {0, 0});

/// Fills the whole target with one colour, at the cost of a clear rather than of a draw.
void Clear(RenderTexture& target, Color color);

/// Draws over the target through a material, blending by the shader's alpha. The shader places the quad, so a small
/// rectangle costs only its own pixels.
void Blit(RenderTexture& target, const Material& material);

/// A new, clamped texture with the pixels of `source`.
std::shared_ptr<Texture> ReadPixels(const RenderTexture& source);

/// Adds a mesh to the current frame.
void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<const Material> material,
              int layer = 0, int subMesh = 0);

/// Draws at once over the frame that was drawn last, as the main camera sees it.
void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, const Material& material, int subMesh = 0);

/// Compiles what the scene and all loaded materials will need, and draws all loaded SVGs, so that no first use stalls
/// the game.
void WarmUp();

/// The frame that was drawn last.
std::shared_ptr<Texture> Screenshot();

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;
};

Statistics LastFrameStatistics();

// For the frame loop.

/// Forgets the meshes and lines of the frame before, drawn or not.
void BeginFrame();
/// Draws the main camera, its stack and the screen's draws at the screen's size. `Window::Present` shows the result.
void DrawFrame();

}  // namespace Graphics
}  // namespace Engine
