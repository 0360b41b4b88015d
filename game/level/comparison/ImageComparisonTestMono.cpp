/*
 * A visual check of the picture comparison that does all its work in Awake. It logs colour
 * distances from red, then goes through the pairs of its pictures, scaling both to one size,
 * showing them and writing their scores beside them.
 */
#include "game/level/comparison/ImageComparisonTestMono.h"

#include <fmt/core.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/graphics/TextureUtils.h"
#include "game/level/comparison/FlagComparer.h"
#include "game/level/comparison/ImageComparison.h"

namespace BroltGame::Mono {

void ImageComparisonTestMono::Fields(FieldVisitor& field) {
    field("texture2Ds", texture2Ds);
    field.Required("imageContainer", imageContainer);
    field("textureSize", textureSize);
    field("font", font);
}

void ImageComparisonTestMono::Awake() {
    // Red against itself comes first and gives 0, a baseline for the other distances.
    for (const Color other : {Colors::Red, Colors::Blue, Colors::Yellow, Color(0.9f, 0.2f, 0.2f), Colors::Magenta}) {
        Log::Info(fmt::format("{}", ImageComparison::CalculateDeltaE(Colors::Red, other)));
    }
    for (int i = 0; std::cmp_less(i, texture2Ds.size()); ++i) {
        // With j below i, each pair comes up once and no picture meets itself: three pictures give
        // 0,1, then 0,2 and 1,2.
        for (int j = 0; j < i; ++j) ShowPair(j, i);
    }
}

std::shared_ptr<Texture> ImageComparisonTestMono::GetTexture(const Texture& source) const {
    // Both pictures of a pair pass through a square of this size, which meets Similarity's demand
    // for equal sizes.
    const auto square = RenderTexture::GetTemporary(textureSize, textureSize);
    Graphics::Blit(source, *square);
    return TextureUtils::ReadTextureAndApply(*square);
}

void ImageComparisonTestMono::ShowPair(int j, int i) {
    constexpr float FontSize = 16;
    constexpr float AlikeAbove = 0.5f;
    constexpr int Range = FlagComparer::PixelComparisonSearchRange;

    const auto show = [this](int index) {
        RawImage& image =
            Scene::CreateRectObject(fmt::format("Image{}", index), imageContainer).AddComponent<RawImage>();
        // Hands back the very texture on display, so the scores belong to the scaled pixels that
        // can be seen.
        return image.texture = GetTexture(*texture2Ds[index]);
    };
    const std::shared_ptr<Texture> first = show(j);
    const std::shared_ptr<Texture> second = show(i);
    const float forth = ImageComparison::Similarity(*first, *second, textureSize, Range);
    // Compared both ways because the search window is applied to the first picture only, so the
    // two scores may differ.
    const float back = ImageComparison::Similarity(*second, *first, textureSize, Range);

    Text& result = Scene::CreateRectObject(fmt::format("ResultText {},{}", j, i), imageContainer).AddComponent<Text>();
    result.text = fmt::format("{0},{1}: {2},{3}", j, i, forth, back);
    result.style.font = font;
    result.style.fontSize = FontSize;
    // The first direction alone decides the colour, and a score of exactly 0.5 is still red.
    result.color = forth > AlikeAbove ? Colors::Green : Colors::Red;
}

}  // namespace BroltGame::Mono
