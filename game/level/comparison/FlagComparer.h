#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/shared/LevelSettings.h"

namespace BroltGame {

/// Measures each unit of the painted flag against the target picture.
class FlagComparer {
public:
    static constexpr int ComparisonTextureSize = 32;
    static constexpr int PixelComparisonSearchRange = 2;

    struct ComparisonData {
        std::shared_ptr<RenderTexture> flagRenderTexture;
        std::shared_ptr<Texture> targetTexture;
        bool targetIsHorizontal = false;
        float flagPieceLength = 0;
        float flagTotalLength = 0;

        static ComparisonData Of(const FakeFlagComp& flag, const CanvasComp& canvas, const LevelSettings& settings);
    };

    /// The material lays a picture along the flag.
    explicit FlagComparer(std::shared_ptr<Material> blitWithFlipMaterial);

    /// From 0 to 1 for each unit, from the carriers on. A short last unit cannot reach 1.
    std::vector<float> Compare(const ComparisonData& comparisonData, float penalty = 0) const;
    /// The same, without rounding near misses up.
    std::vector<float> Similarities(const ComparisonData& comparisonData) const;

    /// Counts a near miss as perfect.
    static float RoundUp(float similarity);

private:
    std::shared_ptr<Texture> ReadTarget(const ComparisonData& comparisonData, RenderTexture& square) const;

    std::shared_ptr<Material> blitWithFlipMaterial;
};

}  // namespace BroltGame
