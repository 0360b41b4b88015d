/*
 * Keeps the paint in place while a flag's length changes, by redrawing the canvas as bands
 * measured in shares of the new length; its size in pixels stays the same. Extend, ExtendAtStart
 * and Cut all go through Relay, which swaps the old picture out, sets the length and paints the
 * old cloth back. A new piece is painted only after that, over the white that Relay left. The
 * trail's points are not touched here.
 */
#include "game/level/flag/FlagResizer.h"

#include "engine/render/Graphics.h"
#include "game/level/flag/CanvasDrawing.h"

namespace BroltGame {

FlagResizer::FlagResizer(const TemplateReferences& templates)
    : paintMaterial(templates.paintWithTextureMaterial->Copy()) {}

void FlagResizer::Extend(FakeFlagComp& flag, CanvasComp& canvas, float extraLength, std::shared_ptr<Texture> picture) {
    // Relay overwrites flag.length, so the old end, where the new piece begins, has to be noted
    // first.
    const float oldLength = flag.length;
    Relay(flag, canvas, oldLength + extraLength, 0)->Release();
    if (picture) PaintBand(flag, *canvas.renderTexture, std::move(picture), oldLength, -extraLength);
}

void FlagResizer::ExtendAtStart(FakeFlagComp& flag, CanvasComp& canvas, float extraLength,
                                std::shared_ptr<Texture> picture) {
    Relay(flag, canvas, flag.length + extraLength, extraLength)->Release();
    if (picture) PaintBand(flag, *canvas.renderTexture, std::move(picture), 0, -extraLength);
}

std::shared_ptr<RenderTexture> FlagResizer::Cut(FakeFlagComp& flag, CanvasComp& canvas, float removedLength) {
    // Cutting 4 from a length of 10 draws the old picture 10/6 as high as the canvas, from 0 on,
    // so the cloth beyond 6 falls outside it.
    return Relay(flag, canvas, std::max(flag.length - removedLength, Constants::MinFlagLength), 0);
}

std::shared_ptr<RenderTexture> FlagResizer::Relay(FakeFlagComp& flag, CanvasComp& canvas, float newLength,
                                                  float oldStart) {
    // The canvas is drawn anew from a picture that trades places with it: a copy of so many pixels held a software
    // driver's main thread for some 4 ms.
    RenderTexture& laidOut = *canvas.renderTexture;
    auto before = RenderTexture::GetTemporary(laidOut.Width(), laidOut.Height());
    before->Swap(laidOut);

    const float oldLength = std::exchange(flag.length, newLength);
    Graphics::Clear(laidOut, Colors::White);
    PaintBand(flag, laidOut, before, oldStart, oldLength);
    return before;
}

// Divides by flag.length, which must already be the new length. Extending 10 by 5 puts the old
// cloth at centre 5/15 with height 10/15, and the new piece at centre 12.5/15 with height -5/15.
void FlagResizer::PaintBand(const FakeFlagComp& flag, RenderTexture& target, std::shared_ptr<Texture> picture,
                            float start, float length) {
    const float middle = start + std::abs(length) / 2;
    CanvasDrawing::Paint(target, *paintMaterial, std::move(picture), {0.5f, middle / flag.length},
                         {1, length / flag.length});
}

}  // namespace BroltGame
