/*
 * Checks how a painted flag is scored, from the single colour difference up to the percentage on
 * the signs. Square makes pictures with a known number of black pixels, and Scores sends one
 * through a render texture and FlagComparer against plain white, so that the expected fractions
 * can be counted by hand. The last tests go through a whole scene and a whole level instead.
 */
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "game/level/comparison/FlagComparer.h"
#include "game/level/comparison/ImageComparison.h"
#include "game/level/comparison/LevelCompleteComparisonSystem.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/GameTest.h"

namespace BroltGame {
namespace {

using testing::ElementsAre;

/// A white square of the comparison's size whose first pixels, row after row, are black.
std::shared_ptr<Texture> Square(int blackPixels) {
    std::vector<Color32> pixels(32 * 32, Color32::From(Colors::White));
    std::fill_n(pixels.begin(), blackPixels, Color32::From(Colors::Black));
    auto square = std::make_shared<Texture>(32, 32);
    square->SetPixels(pixels);
    return square;
}

class ComparisonTest : public Testing::GameTest {
protected:
    /// Against a white target, in units of 3.
    static std::vector<float> Scores(const Texture& painted, float length) {
        const auto canvas = std::make_shared<RenderTexture>(32, 32);
        Graphics::Blit(painted, *canvas);
        return FlagComparer(nullptr).Compare({canvas, Square(0), true, 3, length});
    }
};

TEST(ColorDistanceTest, TheScaleIsTheOneThatTheThresholdWasTunedOn) {
    const std::tuple<Color, Color, float> cases[] = {
        {Colors::Red, Colors::Red, 0},
        {Colors::Red, {0.9f, 0.2f, 0.2f}, 103.3f},
        {Colors::Red, Colors::Blue, 823.5f},
        {Colors::Red, Colors::Magenta, 613.7f},
        {Colors::Red, {1, 0.92156863f, 0.015686275f}, 462.7f},
        {Colors::White, Colors::Black, 510.3f},
    };
    for (const auto& [first, second, distance] : cases) {
        EXPECT_NEAR(ImageComparison::CalculateDeltaE(first, second), distance, 0.06f);
    }
    EXPECT_NEAR(Magnitude(Vector3(ImageComparison::RGBToLab(Colors::Black))), 0, 1e-3f);
}

TEST_F(ComparisonTest, APixelMayMatchTheTargetOneRowFurtherOnButNotOneBack) {
    // The pictures differ in row 1 alone, 32 of 1024 pixels. This order of arguments forgives the
    // difference, while the swapped one counts it and leaves 31 of 32 rows.
    EXPECT_EQ(ImageComparison::Similarity(*Square(64), *Square(32), 32, 2), 1);
    EXPECT_EQ(ImageComparison::Similarity(*Square(32), *Square(64), 32, 2), 31 / 32.0f);
}

TEST_F(ComparisonTest, AShortLastUnitReachesOnlyItsShare) {
    EXPECT_THAT(Scores(*Square(0), 6), ElementsAre(1, 1));
    // The 0.005 left over after two units is too short to open a third score.
    EXPECT_THAT(Scores(*Square(0), 6.005f), ElementsAre(1, 1));
    // The last half unit is 0.5 / 3 of 32 rows, or 5.33, and only whole rows count: 5. In the same
    // way 2.5 units give 26.67 and so 26 rows.
    EXPECT_THAT(Scores(*Square(0), 3.5f), ElementsAre(1, 5 / 32.0f));
    EXPECT_THAT(Scores(*Square(0), 2.5f), ElementsAre(26 / 32.0f));
}

TEST_F(ComparisonTest, EachUnitIsScoredByItselfAndANearMissIsPerfect) {
    // Length 6 spreads the picture over two units of 16 rows each. The 512 black pixels fill the
    // first 16 rows, so the first unit gets nothing and the second is untouched.
    EXPECT_THAT(Scores(*Square(512), 6), ElementsAre(0, 1));
    // These two lines enclose the limit for a perfect score: 943 matching pixels of 1024 (0.921)
    // are rounded up to 1, while 942 (0.9199) keep their exact share.
    EXPECT_THAT(Scores(*Square(1024 - 943), 3), ElementsAre(1));
    EXPECT_THAT(Scores(*Square(1024 - 942), 3), ElementsAre(942 / 1024.0f));
}

TEST(SignPercentageTest, ThePenaltyComesBeforeTheFloorAndTheRounding) {
    // 0.95 alone shows 100, but less 0.25 it is 0.70 and shows 70, not 75. 0.3 less 0.25 would be
    // 5 and is lifted to 10. Halves go to the even number: 12.5 becomes 12 and 37.5 becomes 38.
    const std::tuple<float, float, int> cases[] = {{1, 0.25f, 75},  {0.95f, 0.25f, 70}, {0.3f, 0.25f, 10},
                                                   {0.95f, 0, 100}, {0.125f, 0, 12},    {0.375f, 0, 38}};
    for (const auto& [similarity, penalty, shown] : cases) {
        EXPECT_EQ(LevelEndComparisonSystem::LevelCompleteComparisonSystem::Percentage(similarity, penalty), shown);
    }
}

TEST_F(ComparisonTest, TheDemoSceneTellsLikePicturesFromUnlikeOnes) {
    OpenScene("ImageComparisonDemo");
    StepAndDraw();

    EXPECT_EQ(Named("ResultText 0,1").GetComponent<Text>()->color, Colors::Green);
    EXPECT_EQ(Named("ResultText 0,2").GetComponent<Text>()->color, Colors::Red);
}

using FlagOrientationTest = LevelTest;

TEST_F(FlagOrientationTest, AVerticalFlagHasItsTopOnTheRight) {
    // Without horizontalFlag the target stands upright. The cloth starts yellow and the spray, 3
    // wide around band 1.5, colours bands 0 to 3 blue, so the target's upper, blue half has to lie
    // on the right for a full score.
    const std::string ukraine = R"(
settings: {flag: flags/ukraine.svg}
startColor: "#ffd700"
objects:
  - {use: Spray, at: 50, band: 1.5, width: 3, color: "#0057b7"}
  - {use: JumpGoal, at: end})";

    EXPECT_THAT(Play(ukraine, {{0, -1.5f}}).units, ElementsAre(100));
}

}  // namespace
}  // namespace BroltGame
