/*
 * Pins down the conventions of the math code with cases that can be worked out by hand: the
 * handedness of space, the order of turns, interpolation, rounding, matrices, culling and random
 * numbers. Results that carry rounding errors go through the tolerant matchers IsAt and IsTurned;
 * EXPECT_EQ stands where a value has to be exact.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/math/Geometry.h"
#include "engine/math/NormalMatrix.h"
#include "engine/math/Random.h"
#include "tests/support/Poses.h"

namespace Engine {
namespace {

using Testing::IsAt;
using Testing::IsTurned;

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesGoAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Axis::Forward, IsAt(Axis::Down));
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Axis::Forward, IsAt(Axis::Right));
    EXPECT_THAT(Quaternion::Euler(0, 0, 90) * Axis::Right, IsAt(Axis::Up));

    // The turn about Z takes Right to Up, then the one about X takes Up to Forward. In the other
    // order X would leave Right alone and the result would be Up.
    EXPECT_THAT(Quaternion::Euler(90, 0, 90) * Axis::Right, IsAt(Axis::Forward));
    EXPECT_THAT(Quaternion::Euler(90, 90, 0) * Axis::Up, IsAt(Axis::Right));
}

TEST(MathTest, ALookRotationFacesItsDirectionEvenWithoutAUsableUp) {
    EXPECT_THAT(Quaternion::LookRotation({5, 0, 0}), IsTurned(Quaternion::Euler(0, 90, 0)));
    EXPECT_THAT(Quaternion::LookRotation(Axis::Forward, Axis::Left), IsTurned(Quaternion::Euler(0, 0, 90)));
    // An up that is parallel to the direction leaves the roll open, so only the forward axis is
    // checked.
    for (const Vector3& direction : {Axis::Up, Axis::Down, Axis::Back}) {
        EXPECT_THAT(Quaternion::LookRotation(direction, direction) * Axis::Forward, IsAt(direction));
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
}

TEST(MathTest, InterpolationsTakeTheShortWayAndStopAtTheirTarget) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    // 310 degrees is the same as -50, so the short way from 10 is a turn of -60. Half of it ends
    // at -20, a quarter at -5, and twice the way, unclamped, at -110.
    const Quaternion to = Quaternion::Euler(0, 310, 0);
    EXPECT_THAT(Lerp(from, to, 0.5f), IsTurned(Quaternion::Euler(0, -20, 0)));
    EXPECT_THAT(Slerp(from, to, 0.25f), IsTurned(Quaternion::Euler(0, -5, 0)));
    EXPECT_THAT(Slerp(from, to, 2), IsTurned(to));
    EXPECT_THAT(SlerpUnclamped(from, to, 2), IsTurned(Quaternion::Euler(0, -110, 0)));
    EXPECT_THAT(RotateTowards(from, to, 10), IsTurned(Quaternion{}));
    EXPECT_THAT(RotateTowards(from, to, 90), IsTurned(to));
    // No angle is left and no step allowed; a plain division of the two would give 0 / 0.
    EXPECT_THAT(RotateTowards(to, to, 0), IsTurned(to));

    // The target is 5 away, so a step of 1 covers a fifth of (0, 3, 4).
    EXPECT_THAT(MoveTowards(Vector3{}, {0, 3, 4}, 1), IsAt(Vector3{0, 0.6f, 0.8f}));
    EXPECT_EQ(MoveTowards(Vector3{}, Axis::Up, 2), Axis::Up);
    EXPECT_EQ(MoveTowards(Axis::Up, Axis::Up, -1), Axis::Up);
}

TEST(MathTest, ConversionsToIntAreDefinedForEveryFloat) {
    // A plain cast of NaN or of a float beyond int's range is undefined in C++; these give 0 or
    // the nearest limit.
    for (const auto convert : {TruncateToInt, FloorToInt, CeilToInt, RoundToInt}) {
        EXPECT_EQ(convert(NAN), 0);
        EXPECT_EQ(convert(3e9f), INT_MAX);
        EXPECT_EQ(convert(-INFINITY), INT_MIN);
    }
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(MathTest, AMatrixScalesThenTurnsThenMovesAndTakesBoundsAndNormalsAlong) {
    const Matrix4x4 matrix = TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), {-2, 1, 1});
    // Right is scaled to (-2, 0, 0), turned to (0, 0, 2) and then lifted by 5.
    EXPECT_THAT(MultiplyPoint(matrix, Axis::Right), IsAt(Vector3{0, 5, 2}));
    // The scale makes the size (2, 2, 3), with no minus sign, and the quarter turn swaps x and z.
    EXPECT_THAT((Bounds{{}, {1, 2, 3}}.Transformed(matrix).size), IsAt(Vector3{3, 2, 2}));
    // Normals take the inverse scale: (1, 1, 0) becomes (-0.5, 1, 0), turned (0, 1, 0.5). The
    // result is twice that, so its length is not 1, and the mirroring has not flipped it.
    EXPECT_THAT(MultiplyVector(NormalMatrix(matrix), {1, 1, 0}), IsAt(Vector3{0, 2, 1}));
}

TEST(MathTest, AFrustumKeepsTheBoxesThatReachIntoIt) {
    // The identity matrix leaves the cube from -1 to 1. A box of size 1 reaches 0.5 from its
    // centre, so at 1.4 it begins at 0.9, inside, and at 1.6 it begins at 1.1, outside.
    const Frustum cube = FrustumOf(Matrix4x4{1});
    for (const Vector3& side : {Axis::Left, Axis::Right, Axis::Down, Axis::Up, Axis::Back, Axis::Forward}) {
        EXPECT_TRUE(Intersects(cube, {side * 1.4f, Vector3(1)}));
        EXPECT_FALSE(Intersects(cube, {side * 1.6f, Vector3(1)}));
    }
}

TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    // The top 16 bits of SplitMix64's first three values for the seed 0.
    Random random(0);
    // With a span of 0x10000, a remainder would give the low 16 bits of each value, so Range has
    // to scale from the top ones.
    for (const int expected : {0xe220, 0x6e78, 0x06c4}) EXPECT_EQ(random.Range(0, 0x10000), expected);

    EXPECT_EQ(random.Range(3, 3), 3);
    // This span does not fit into an int, and the upper end stays excluded.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Engine
