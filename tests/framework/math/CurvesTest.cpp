/*
 * Checks curves, random values and smoothed lines against results worked out by hand. The Bezier
 * tests share one symmetrical arch whose length is exact, and the random test foretells the
 * curve's values with a second generator of the same seed.
 */
#include <array>

#include "engine/math/Random.h"
#include "framework/math/BezierMath.h"
#include "framework/math/BrxMath.h"
#include "framework/math/FloatMath.h"
#include "framework/math/SmoothRandom.h"
#include "tests/support/Poses.h"

namespace BroltLib::Math {
namespace {

namespace BezierMath = BroltGame::Templates::Spline::BezierMath;
using Testing::IsAt;

const std::vector<Vector3> Arch{{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}};  // 16 long

TEST(BezierMathTest, PointsAreClampedToTheCurve) {
    EXPECT_THAT(BezierMath::GetPoint(Arch, 0, -1), IsAt(Arch[0]));
    EXPECT_THAT(BezierMath::GetPoint(Arch, 0, 0.5f), IsAt(Vector3{4, 6, 0}));
    EXPECT_THAT(BezierMath::GetPoint(Arch, 0, 2), IsAt(Arch[3]));
    EXPECT_THROW(BezierMath::GetPoint(Arch, 1, 0), std::out_of_range);
}

TEST(BezierMathTest, TheHalvesTraceTheWhole) {
    std::array<Vector3, 4> left;
    std::array<Vector3, 4> right;
    BezierMath::Split(Arch, left, right);
    // 0.4 of the left half is 0.2 of the whole, and 0.4 of the right half is 0.5 + 0.2 = 0.7.
    EXPECT_THAT(BezierMath::GetPoint(left, 0, 0.4f), IsAt(BezierMath::GetPoint(Arch, 0, 0.2f)));
    EXPECT_THAT(BezierMath::GetPoint(right, 0, 0.4f), IsAt(BezierMath::GetPoint(Arch, 0, 0.7f)));
}

TEST(BezierMathTest, FindsThePlaceAtAnArcLength) {
    // The arch's speed is 24(1 - 2t + 2t²), so its length up to t is 24(t - t² + 2t³/3): 4.75 at t
    // = 0.25 and 16 at t = 1.
    EXPECT_NEAR(BezierMath::GetLengthSimpsons(Arch, 0, 0, 1), 16, 1e-3);
    EXPECT_NEAR(BezierMath::GetTValueAtDistance(Arch, 0, 4.75f, 16), 0.25f, 1e-3);
    // With 0 as the last argument the plain proportion comes back, 0.296875 instead of 0.25.
    EXPECT_EQ(BezierMath::GetTValueAtDistance(Arch, 0, 4.75f, 16, 0), 4.75f / 16);
}

TEST(SmoothRandomTest, RunsThroughOneDrawForEachValue) {
    Random twin(7);
    // Braces evaluate their contents from left to right, so the draws stand in the order in which
    // they were made.
    const std::array values{twin.Range(2.0f, 5.0f), twin.Range(2.0f, 5.0f), twin.Range(2.0f, 5.0f)};
    Random::Shared().SetSeed(7);
    const SmoothRandom curve(3, 2, 5);

    EXPECT_FLOAT_EQ(curve.Sample(0.25f), (values[0] + values[1]) / 2);
    EXPECT_EQ(curve.Sample(0.5f), values[1]);
    EXPECT_EQ(curve.Sample(1e30f), values[2]);
    // The function shapes the way between two neighbours: 0.25 is halfway from the first value to
    // the second, and that 0.5 becomes 5, held at 1. Applied to 0.25 itself, it would lead to the
    // last value.
    EXPECT_FLOAT_EQ(curve.Sample(0.25f, [](float t) { return t * 10; }), values[1]);
}

TEST(FloatMathTest, SmoothStepIsALinearRamp) {
    EXPECT_EQ(FloatMath::SmoothStep(1, 2, 6), 0);
    // (3 - 2) / (6 - 2); the usual cubic would give 0.15625.
    EXPECT_EQ(FloatMath::SmoothStep(3, 2, 6), 0.25f);
    EXPECT_EQ(FloatMath::SmoothStep(7, 2, 6), 1);
}

TEST(BrxMathTest, SmoothLineRoundsACornerAndCutsARadiusThatDoesNotFit) {
    for (const float side : {1.0f, -1.0f}) {
        const std::vector<Vector2> corner{{0, 0}, {4, 0}, {4, 10 * side}};
        const std::vector<Vector2> smooth = BrxMath::SmoothLine(corner, 5, 20);
        // The radius of 5 is cut to 2, half the shorter side. Four points on the arc replace the
        // corner, and both ends stay.
        ASSERT_EQ(smooth.size(), 6u);
        EXPECT_THAT(Vector3(smooth[1], 0), IsAt(Vector3{2, 0, 0}));
        EXPECT_NEAR(Distance(smooth[2], Vector2{2, 2 * side}), 2, 1e-3);
        EXPECT_THAT(Vector3(smooth[4], 0), IsAt(Vector3{4, 2 * side, 0}));
        EXPECT_EQ(BrxMath::SmoothLine(corner, 5, 40), corner);
    }
}

TEST(BrxMathTest, HermiteBulgesWithItsNeighboursUntilTensionPullsItStraight) {
    EXPECT_EQ(BrxMath::HermiteInterpolate({0, 0}, {1, 1}, {2, 1}, {3, 0}, 0.5f), Vector2(1.5f, 1.125f));
    // Full tension takes the slopes at both inner points away, which leaves their midpoint.
    EXPECT_EQ(BrxMath::HermiteInterpolate({0, 0}, {1, 1}, {2, 1}, {3, 0}, 0.5f, 1), Vector2(1.5f, 1));
}

}  // namespace
}  // namespace BroltLib::Math
