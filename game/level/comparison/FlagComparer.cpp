/*
 * Scores a painted flag unit by unit. Similarities draws the target and then each slice of the
 * flag into one small square texture, reads the pixels back and has ImageComparison count the
 * matches. Compare adds rounding and a penalty on top, while callers that apply these in another
 * order start from Similarities.
 */
#include "game/level/comparison/FlagComparer.h"

#include "engine/render/Graphics.h"
#include "framework/graphics/TextureUtils.h"
#include "game/level/comparison/ImageComparison.h"

namespace BroltGame {

FlagComparer::ComparisonData FlagComparer::ComparisonData::Of(const FakeFlagComp& flag, const CanvasComp& canvas,
                                                              const LevelSettings& settings) {
    return {canvas.renderTexture, settings.flag, settings.horizontalFlag, settings.FlagLength(), flag.length};
}

FlagComparer::FlagComparer(std::shared_ptr<Material> blitWithFlipMaterial)
    : blitWithFlipMaterial(std::move(blitWithFlipMaterial)) {}

std::vector<float> FlagComparer::Compare(const ComparisonData& comparisonData, float penalty) const {
    std::vector<float> scores = Similarities(comparisonData);
    // The penalty comes off after rounding: 0.95 becomes 1, and a penalty of 0.25 leaves 0.75. A
    // low score can drop below 0.
    for (float& score : scores) score = RoundUp(score) - penalty;
    return scores;
}

std::vector<float> FlagComparer::Similarities(const ComparisonData& comparisonData) const {
    constexpr float IgnoredRest = 0.01f;

    const float unit = comparisonData.flagPieceLength;
    const float length = comparisonData.flagTotalLength;
    // A rest of up to 0.01 makes no unit of its own. With units of 1, a length of 2.5 gives 3
    // units and 2.005 gives 2; a length of 0 gives none.
    const int units = CeilToInt((length - IgnoredRest) / unit);
    const auto square = RenderTexture::GetTemporary(ComparisonTextureSize, ComparisonTextureSize);
    // The target has to be read out before the loop, which draws over the same square.
    const std::shared_ptr<Texture> target = ReadTarget(comparisonData, *square);

    std::vector<float> similarities;
    for (int i = 0; i < units; ++i) {
        const float start = static_cast<float>(i) * unit;
        // Scale and offset pick the slice: for unit 1 of length 1 on a flag of 2.5, both are 0.4.
        Graphics::Blit(*comparisonData.flagRenderTexture, *square, {1, unit / length}, {0, start / length});
        // Half a unit fills 16 of the 32 rows. The rest count as different, so it scores at most
        // 0.5.
        const int rows = TruncateToInt(std::min((length - start) / unit, 1.0f) * ComparisonTextureSize);
        similarities.push_back(ImageComparison::Similarity(*target, *TextureUtils::ReadTexture(*square), rows,
                                                           PixelComparisonSearchRange));
    }
    square->Release();
    return similarities;
}

float FlagComparer::RoundUp(float similarity) {
    constexpr float PerfectAbove = 0.92f;
    return similarity > PerfectAbove ? 1 : Clamp01(similarity);
}

std::shared_ptr<Texture> FlagComparer::ReadTarget(const ComparisonData& comparisonData, RenderTexture& square) const {
    if (comparisonData.targetIsHorizontal) {
        // Flips the picture vertically, as v becomes 1 - v.
        Graphics::Blit(*comparisonData.targetTexture, square, {1, -1}, {0, 1});
    } else {
        // The texture is set on a copy, which leaves the shared material unchanged.
        const std::shared_ptr<Material> material = blitWithFlipMaterial->Copy();
        material->SetTexture("_Texture", comparisonData.targetTexture);
        Graphics::Blit(square, *material);
    }
    return TextureUtils::ReadTexture(square);
}

}  // namespace BroltGame
