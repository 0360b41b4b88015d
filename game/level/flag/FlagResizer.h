#pragma once

#include <memory>

#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/shared/TemplateReferences.h"

namespace BroltGame {

/// Changes the flag's length and lays its canvas out anew, so that what is painted stays where it is on the cloth.
class FlagResizer {
public:
    FlagResizer() = default;
    explicit FlagResizer(const TemplateReferences& templates);

    /// Adds a piece at the free end; a white one without a picture.
    void Extend(FakeFlagComp& flag, CanvasComp& canvas, float extraLength, std::shared_ptr<Texture> picture = nullptr);
    /// Adds a piece at the carriers.
    void ExtendAtStart(FakeFlagComp& flag, CanvasComp& canvas, float extraLength, std::shared_ptr<Texture> picture);
    /// Takes a piece from the free end, but leaves the shortest flag. Hands back the picture from before the cut, a
    /// temporary render texture that the caller releases.
    std::shared_ptr<RenderTexture> Cut(FakeFlagComp& flag, CanvasComp& canvas, float removedLength);

private:
    /// The old cloth comes to begin `oldStart` behind the carriers; what it does not cover is white. Returns the old
    /// picture, as `Cut` does.
    std::shared_ptr<RenderTexture> Relay(FakeFlagComp& flag, CanvasComp& canvas, float newLength, float oldStart);
    /// Into the part of the flag that begins at `start`. A negative length lays the picture's top towards the carriers.
    void PaintBand(const FakeFlagComp& flag, RenderTexture& target, std::shared_ptr<Texture> picture, float start,
                   float length);

    std::shared_ptr<Material> paintMaterial;
};

}  // namespace BroltGame
