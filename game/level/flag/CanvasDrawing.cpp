/*
 * Draws on a canvas by setting a material's properties and then blitting with it. Paint ends in
 * Mark and Line ends in Fill, so the properties must be set before those calls.
 */
#include "game/level/flag/CanvasDrawing.h"

#include "engine/render/Graphics.h"

namespace BroltGame::CanvasDrawing {

void Fill(RenderTexture& target, Material& material, Color color) {
    material.SetColor("_Color", color);
    Graphics::Blit(target, material);
}

void Mark(RenderTexture& target, Material& material, Vector2 centerUV, Vector2 sizeUV) {
    // Colour and texture are not touched here, so the material draws with those it was last given.
    material.SetVector("_CenterUV", centerUV);
    material.SetVector("_SizeUV", sizeUV);
    Graphics::Blit(target, material);
}

void Paint(RenderTexture& target, Material& material, std::shared_ptr<Texture> texture, Vector2 centerUV,
           Vector2 sizeUV, Color color) {
    material.SetColor("_Color", color);
    material.SetTexture("_Texture", std::move(texture));
    Mark(target, material, centerUV, sizeUV);
}

void Line(RenderTexture& target, Material& material, Vector2 startUV, Vector2 endUV, float widthUV, float aspectRatio,
          Color color) {
    material.SetVector("_P1", startUV);
    material.SetVector("_P2", endUV);
    // The shader takes a radius, so a width of 0.2 is passed as 0.1.
    material.SetFloat("_Radius", widthUV / 2);
    material.SetFloat("_AspectRatio", aspectRatio);
    Fill(target, material, color);
}

}  // namespace BroltGame::CanvasDrawing
