#include "game/level/flag/FlagResizer.h"

#include "game/level/flag/CanvasDrawing.h"

namespace BroltGame {

FlagResizer::FlagResizer(const TemplateReferences& templates)
    : paintMaterial(templates.paintWithTextureMaterial->Copy()), fillWhiteMaterial(templates.fillMaterial->Copy()) {}

void FlagResizer::Extend(FakeFlagComp& flag, CanvasComp& canvas, float extraLength, std::shared_ptr<Texture> picture) {
    const float oldLength = flag.length;
    Relay(flag, canvas, oldLength + extraLength, 0);
    if (picture) PaintBand(flag, canvas, std::move(picture), oldLength, -extraLength);
}

void FlagResizer::ExtendAtStart(FakeFlagComp& flag, CanvasComp& canvas, float extraLength,
                                std::shared_ptr<Texture> picture) {
    Relay(flag, canvas, flag.length + extraLength, extraLength);
    if (picture) PaintBand(flag, canvas, std::move(picture), 0, -extraLength);
}

void FlagResizer::Cut(FakeFlagComp& flag, CanvasComp& canvas, float removedLength) {
    Relay(flag, canvas, std::max(flag.length - removedLength, Constants::MinFlagLength), 0);
}

void FlagResizer::Relay(FakeFlagComp& flag, CanvasComp& canvas, float newLength, float oldStart) {
    const std::shared_ptr<RenderTexture> old = CanvasDrawing::Snapshot(*canvas.renderTexture);
    const float oldLength = std::exchange(flag.length, newLength);

    if (newLength > oldLength) CanvasDrawing::Fill(*canvas.renderTexture, *fillWhiteMaterial, Colors::White);
    PaintBand(flag, canvas, old, oldStart, oldLength);
    old->Release();
}

void FlagResizer::PaintBand(const FakeFlagComp& flag, CanvasComp& canvas, std::shared_ptr<Texture> picture, float start,
                            float length) {
    const float middle = start + std::abs(length) / 2;
    CanvasDrawing::Paint(*canvas.renderTexture, *paintMaterial, std::move(picture), {0.5f, middle / flag.length},
                         {1, length / flag.length});
}

}  // namespace BroltGame
