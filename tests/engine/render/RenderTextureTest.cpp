/*
 * Draws into render textures and compares the pixels read back with colours worked out beforehand.
 * The usual path is a plain Fill or the four-coloured picture of Quarters, a Blit into the
 * fixture's target, then a look at single points with At. Points are fractions of the canvas, u
 * rightwards and v upwards from the bottom left. A blit with the paint or line material leaves the
 * rest of the target as it was, so those tests lay a ground colour first.
 */
#include "engine/render/RenderTexture.h"

#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace Engine {
namespace {

using namespace Colors;
using Testing::LooksLike;

class RenderTextureTest : public Testing::EngineTest {
protected:
    /// Red and green above, blue and white below.
    static std::shared_ptr<Texture> Quarters() {
        Resources::Define("quarters.svg", R"(<svg width="16" height="16" data-border="1 2 3 4">
            <rect width="8" height="8" fill="#f00"/><rect x="8" width="8" height="8" fill="#0f0"/>
            <rect y="8" width="8" height="8" fill="#00f"/><rect x="8" y="8" width="8" height="8" fill="#fff"/></svg>)");
        return Resources::Load<Texture>("quarters.svg");
    }

    // Returns a copy of the loaded material, so that the values a test sets stay with that copy.
    static Material Canvas(const std::string& name) {
        return *Resources::Load<Material>("materials/canvas/" + name + ".yaml");
    }

    void Fill(Color color) {
        Material fill = Canvas("fill");
        fill.SetMainColor(color);
        Graphics::Blit(target, fill);
    }

    Color At(float u, float v) const { return Testing::PixelAt(*Graphics::ReadPixels(target), {u, v}); }

    RenderTexture target{64, 64};
};

TEST_F(RenderTextureTest, APictureHasItsBottomRowFirstAndItsBorder) {
    const auto picture = Quarters();
    // Row 0 is the bottom one, though an SVG counts y downwards: blue is drawn at y 8 to 16 and
    // found at (0, 0).
    EXPECT_EQ(picture->GetPixel(0, 0), Blue);
    EXPECT_EQ(picture->GetPixel(15, 15), Green);
    EXPECT_EQ(picture->border, Vector4(1, 2, 3, 4));
    EXPECT_THROW(picture->GetPixel(16, 0), std::out_of_range);
    EXPECT_THROW(Texture{}.Read("<svg/>"), std::invalid_argument);
}

TEST_F(RenderTextureTest, ACopyTakesScaleAndOffset) {
    const auto picture = Quarters();
    // The source is sampled at v * scale + offset: 0.25 * -1 + 1 = 0.75 lies in the upper half,
    // hence red.
    Graphics::Blit(*picture, target, {1, -1}, {0, 1});
    EXPECT_EQ(At(0.25f, 0.25f), Red);
    EXPECT_EQ(At(0.75f, 0.75f), White);

    Graphics::Blit(*picture, target, {1, 0.5f}, {0, 0.5f});
    EXPECT_EQ(At(0.25f, 0.2f), Red);
    EXPECT_EQ(At(0.75f, 0.9f), Green);
}

TEST_F(RenderTextureTest, ValuesSurviveCopiesWithoutGamma) {
    constexpr Color32 Stored{10, 128, 200, 255};
    Fill(Stored.ToColor());
    RenderTexture same{64, 64};
    RenderTexture smaller{8, 8};
    Graphics::Blit(target, same);
    Graphics::Blit(same, smaller);
    EXPECT_THAT(Graphics::ReadPixels(smaller)->Pixels(), testing::Each(Stored));
}

TEST_F(RenderTextureTest, PaintKeepsToItsRectangleAndANegativeSizeFlipsIt) {
    Fill(Black);
    Material paint = Canvas("paint");
    // The rectangle covers u 0.25 to 0.75 and v 0 to 0.5; the negative height puts the picture's
    // top at its lower edge.
    paint.SetVector("_CenterUV", Vector2{0.5f, 0.25f});
    paint.SetVector("_SizeUV", Vector2{0.5f, -0.5f});
    paint.SetTexture("_Texture", Quarters());
    Graphics::Blit(target, paint);
    EXPECT_EQ(At(0.3f, 0.1f), Red);
    EXPECT_EQ(At(0.3f, 0.4f), Blue);
    EXPECT_EQ(At(0.24f, 0.1f), Black);
    EXPECT_EQ(At(0.3f, 0.51f), Black);

    // Without a texture the main colour alone is blended over the red already there, half and
    // half, while the canvas stays opaque.
    paint.SetTexture("_Texture", nullptr);
    paint.SetMainColor({0, 1, 0, 0.5f});
    Graphics::Blit(target, paint);
    EXPECT_THAT(At(0.3f, 0.1f), LooksLike(Color{0.5f, 0.5f, 0}));
    EXPECT_EQ(At(0.3f, 0.1f).a, 1);
}

TEST_F(RenderTextureTest, APaintedLineHasEndsThatAreRoundOnALongCanvas) {
    Fill(White);
    Material line = Canvas("line");
    line.SetMainColor(Red);
    line.SetVector("_P1", Vector2{0.5f, 0.3f});
    line.SetVector("_P2", Vector2{0.5f, 0.6f});
    line.SetFloat("_Radius", 0.2f);
    // The radius counts in widths. On a canvas twice as long it reaches 0.2 / 2 = 0.1 in v, so the
    // end at 0.6 stops at 0.7. The last point is 0.17 across and 0.08 * 2 = 0.16 along, about 0.23
    // away and thus outside the round end.
    line.SetFloat("_AspectRatio", 2);
    Graphics::Blit(target, line);
    EXPECT_EQ(At(0.67f, 0.45f), Red);
    EXPECT_EQ(At(0.5f, 0.68f), Red);
    EXPECT_EQ(At(0.5f, 0.72f), White);
    EXPECT_EQ(At(0.67f, 0.68f), White);
}

TEST_F(RenderTextureTest, TheFlipTurnsThePicturesLeftEdgeToRowZero) {
    Material flip = Canvas("flip");
    flip.SetTexture("_Texture", Quarters());
    Graphics::Blit(target, flip);
    // Both points lie low on the canvas and so show the picture's left half, whose height now runs
    // rightwards.
    EXPECT_EQ(At(0.25f, 0.25f), Blue);
    EXPECT_EQ(At(0.75f, 0.25f), Red);
}

TEST_F(RenderTextureTest, ChangedPixelsReachTheDeviceAlsoInALaterWindow) {
    Texture texture{64, 64};
    Graphics::Blit(texture, target);
    // Two separate changes before the next blit: the second must not displace the first. Pixel
    // (32, 16) of 64 is the point (0.5, 0.25).
    texture.SetPixels(32, 16, 1, 1, std::array{Color32::From(Red)});
    texture.SetPixels(32, 48, 1, 1, std::array{Color32::From(Green)});
    for (int run = 0; run < 2; ++run) {
        Graphics::Blit(texture, target);
        EXPECT_EQ(At(0.5f, 0.25f), Red);
        EXPECT_EQ(At(0.5f, 0.75f), Green);
        Restart();
    }
}

TEST_F(RenderTextureTest, TwoOfOneSizeTradePicturesAndWhatSamplesThemFollows) {
    Fill(Red);
    const auto other = std::make_shared<RenderTexture>(64, 64);
    Graphics::Clear(*other, Blue);
    Material sampling = Canvas("paint");
    sampling.SetTexture("_Texture", other);
    sampling.SetVector("_CenterUV", Vector2{0.5f, 0.5f});
    sampling.SetVector("_SizeUV", Vector2{1, 1});

    // The pictures change places but the objects keep their identity: the material still refers to
    // `other`, which now holds the red.
    target.Swap(*other);
    EXPECT_EQ(At(0.5f, 0.5f), Blue);
    RenderTexture copy{64, 64};
    Graphics::Blit(copy, sampling);
    EXPECT_EQ(Testing::PixelAt(*Graphics::ReadPixels(copy), {0.5f, 0.5f}), Red);

    RenderTexture smaller{32, 64};
    EXPECT_THROW(target.Swap(smaller), std::invalid_argument);
    EXPECT_EQ(At(0.5f, 0.5f), Blue);
}

TEST_F(RenderTextureTest, ReusedMemoryShowsNothingOfItsLastPicture) {
    Fill(Red);
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    EXPECT_THAT(Graphics::ReadPixels(*RenderTexture::GetTemporary(64, 64))->Pixels(), testing::Each(Color32{}));
}

}  // namespace
}  // namespace Engine
