#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::CanvasDrawing {

// Places and sizes are in the canvas's u and v. A negative size flips the picture, which is how its top comes to lie
// towards the carriers.

void Fill(RenderTexture& target, Material& material, Color color);

/// Draws what the material holds into a rectangle, and leaves the rest as it is.
void Mark(RenderTexture& target, Material& material, Vector2 centerUV, Vector2 sizeUV);

/// The same with a tinted picture; without one, with the plain colour.
void Paint(RenderTexture& target, Material& material, std::shared_ptr<Texture> texture, Vector2 centerUV,
           Vector2 sizeUV, Color color = Colors::White);

/// A line with round ends. `aspectRatio` is the flag's length over its width.
void Line(RenderTexture& target, Material& material, Vector2 startUV, Vector2 endUV, float widthUV, float aspectRatio,
          Color color);

}  // namespace BroltGame::CanvasDrawing
