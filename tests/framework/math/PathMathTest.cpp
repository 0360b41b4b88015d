/*
 * Moves walkers along a path of two segments, 1 and 2 long, and compares where they end up. A
 * walker is the index of the point its segment starts at, the distance from there and the
 * resulting position, so one place on a corner can be written in two ways.
 */
#include "framework/math/PathMath.h"
#include "tests/support/Poses.h"

namespace BroltLib::Math {
namespace {

using namespace PathMath;
using Testing::IsAt;

const std::vector<Vector3> Corner{{0, 0, 0}, {1, 0, 0}, {1, 0, 2}};

void ExpectWalker(const PathWalker& walker, int idx, float distance, Vector3 position) {
    EXPECT_EQ(walker.currentIdx, idx);
    EXPECT_FLOAT_EQ(walker.currentDistanceToIdx, distance);
    EXPECT_THAT(walker.currentPosition, IsAt(position));
}

TEST(PathMathTest, LandingOnAPointBeginsTheNextSegmentOrEndsThePath) {
    PathWalker walker = GetStartWalker(Corner);
    EXPECT_FALSE(Walk(Corner, walker, 1));
    ExpectWalker(walker, 1, 0, {1, 0, 0});
    // True means that the end is reached, and it stays true for further steps, even of 0.
    EXPECT_TRUE(Walk(Corner, walker, 2));
    EXPECT_TRUE(Walk(Corner, walker, 0));
    ExpectWalker(walker, 2, 0, {1, 0, 2});

    // The end has two forms: index 1 with distance 2 here, index 2 with distance 0 after walking.
    // They measure as the same place.
    ExpectWalker(GetEndWalker(Corner), 1, 2, {1, 0, 2});
    EXPECT_EQ(GetSignedDistance(Corner, walker, GetEndWalker(Corner)), 0);
    // No segment starts at the last point, so there is no direction to give.
    EXPECT_THROW(GetDirection(Corner, walker), std::out_of_range);
}

TEST(PathMathTest, WalksBackOverCornersAndStopsAtTheStart) {
    PathWalker walker{1, 0.25f};
    // True means here that the whole distance was walked, unlike in Walk. 0.25 of the 0.5 is used
    // up before the corner, which leaves 1 - 0.25 = 0.75.
    EXPECT_TRUE(WalkBack(Corner, walker, 0.5f));
    ExpectWalker(walker, 0, 0.75f, {0.75f, 0, 0});
    EXPECT_FALSE(WalkBack(Corner, walker, 5));
    ExpectWalker(walker, 0, 0, {0, 0, 0});
}

TEST(PathMathTest, MeasuresAlongThePath) {
    EXPECT_EQ(GetLength(Corner), 3);
    EXPECT_EQ(GetLength({}), 0);
    // The first walker's distance from the start less the second's: 1.5 - 0.25.
    EXPECT_EQ(GetSignedDistance(Corner, {1, 0.5f}, {0, 0.25f}), 1.25f);
    EXPECT_EQ(GetSignedDistance(Corner, {0, 0.25f}, {1, 0.5f}), -1.25f);
}

TEST(PathMathTest, ASharedClosestPointBelongsToTheEarlierSegment) {
    ExpectWalker(GetClosestPointOnPath(Corner, {2, 0, 0}), 0, 1, {1, 0, 0});
    ExpectWalker(GetClosestPointOnPath(Corner, {3, 1, 1.5f}), 1, 1.5f, {1, 0, 1.5f});
    ExpectWalker(GetClosestPointOnPath(Corner, {1, 0, 9}), 1, 2, {1, 0, 2});
}

TEST(PathMathTest, ARepeatedPointIsSteppedOver) {
    const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    PathWalker walker = GetStartWalker(path);
    // A segment of no length gives a zero vector rather than a division by zero.
    EXPECT_THAT(GetDirection(path, walker), IsAt(Vector3{}));
    ExpectWalker(GetClosestPointOnPath(path, {-1, 0, 0}), 0, 0, {0, 0, 0});
    Walk(path, walker, 1);
    ExpectWalker(walker, 1, 1, {1, 0, 0});
}

}  // namespace
}  // namespace BroltLib::Math
