/*
 * Checks the plane and vector helpers with small figures whose results can be read off a sketch.
 * Many of the cases sit on a border, such as parallel lines, a tangent, a point on an edge or an
 * index below zero, because there the helpers have to settle on one answer. The polygon and
 * triangle tests also depend on winding, the order in which the corners are listed.
 */
#include "framework/extensions/VectorExtensions.h"
#include "framework/math/BrxMath.h"
#include "framework/math/IdxMath.h"
#include "framework/math/Line.h"
#include "framework/math/LineMath.h"
#include "framework/math/PolygonMath.h"
#include "framework/math/Shapes.h"
#include "framework/math/TriangleMath.h"
#include "framework/math/VectorMath.h"
#include "tests/support/Poses.h"

namespace BroltLib::Math {
namespace {

using Testing::IsAt;

TEST(LineMathTest, SegmentsCrossOnlyWithinTheirEnds) {
    EXPECT_TRUE(LineMath::AreLineSegmentsIntersecting({0, 0}, {2, 2}, {0, 2}, {2, 0}, false));
    EXPECT_FALSE(LineMath::AreLineSegmentsIntersecting({0, 0}, {2, 0}, {0, 1}, {2, 1}, true));

    // The lines cross at x = 3, but the first segment ends at x = 1. The two close points are
    // therefore each segment's own nearest place to the crossing.
    const auto beyond = LineMath::FindLineIntersection({0, 0}, {1, 0}, {3, -1}, {3, 3});
    EXPECT_TRUE(beyond.lineIntersects);
    EXPECT_FALSE(beyond.segmentIntersects);
    EXPECT_EQ(beyond.intersection, Vector2(3, 0));
    EXPECT_EQ(beyond.closeP1, Vector2(1, 0));
    EXPECT_EQ(beyond.closeP2, Vector2(3, 0));

    Vector2 point;
    EXPECT_FALSE(LineMath::FindLineIntersection({0, 0}, {1, 0}, {2, 0}, {3, 0}, point));
    // Both lines lie on the x axis, so no single point can be given; NaN keeps the result from
    // passing for a real one.
    EXPECT_TRUE(VectorExtensions::IsNan(point));
}

TEST(LineMathTest, CountsTheCrossingsWithACircle) {
    Vector2 first;
    Vector2 second;
    EXPECT_EQ(LineMath::FindLineCircleIntersections({0, 0}, 1, {-2, 0}, {0, 0}, first, second), 2);
    // The crossing further along the line's direction comes first.
    EXPECT_EQ(first, Vector2(1, 0));
    // The segment stops at the centre and misses (1, 0), so the one crossing left moves into the
    // first place.
    EXPECT_EQ(LineMath::FindLineSegmentCircleIntersections({0, 0}, 1, {-2, 0}, {0, 0}, first, second), 1);
    EXPECT_EQ(first, Vector2(-1, 0));
    EXPECT_EQ(LineMath::FindLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, first, second), 1);
    EXPECT_FALSE(LineMath::AreLineSegmentCircleIntersecting({0, 0}, 1, {-2, 2}, {2, 2}));
}

TEST(VectorMathTest, ARayMeetsAPlaneAheadOrBehind) {
    const Ray ray{{0, 10, 0}, {0, -1, 1}};
    EXPECT_THAT(VectorMath::RayToPointAtY(ray, 0), IsAt(Vector3{0, 0, 10}));
    // This plane lies behind the origin: going back by 2 raises y from 10 to 12.
    EXPECT_THAT(VectorMath::RayToPointAtZ(ray, -2), IsAt(Vector3{0, 12, -2}));
    // The ray runs parallel to this plane and never meets it; its origin is the answer then.
    EXPECT_THAT(VectorMath::RayToPointAtX(ray, 5), IsAt(ray.origin));
}

TEST(VectorMathTest, EveryAxisHasAnOrthogonal) {
    for (const Vector3& axis : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // A parallel result, which one fixed helper axis would give for some of the six, makes
        // this 0.
        EXPECT_EQ(Magnitude(Cross(axis, VectorMath::GetOrthogonal(axis))), 1);
    }
}

TEST(VectorMathTest, ClockwiseAnglesGoAllTheWayRound) {
    EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle({0, 1}, {1, 0}), 90);
    // A quarter turn to the left counts as three quarters to the right, not as -90.
    EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle({0, 1}, {-1, 0}), 270);
    EXPECT_EQ(VectorMath::ClockwiseAngle({0, 1}, {0, 2}), 0);
}

TEST(BrxMathTest, SidesAndFieldsOfVision) {
    // The normal points away from the third point.
    EXPECT_EQ(BrxMath::GetNormal({0, 0}, {2, 0}, {1, 5}), Vector2(0, -1));
    EXPECT_FALSE(BrxMath::IsInsideFieldOfVision({}, Axis::Forward, {2, 0, 1}, 30, 0));
    // The point is about 63 degrees off the forward axis. A last argument of 4 lets it in, but not
    // the point straight behind.
    EXPECT_TRUE(BrxMath::IsInsideFieldOfVision({}, Axis::Forward, {2, 0, 1}, 30, 4));
    EXPECT_FALSE(BrxMath::IsInsideFieldOfVision({}, Axis::Forward, {0, 0, -1}, 30, 4));
}

TEST(PolygonMathTest, HolesAreCutOutOfTheOutline) {
    PolygonMath::Polygon outline = Shapes::Rect({0, 0}, {10, 10});
    // The outline has to wind the other way from the holes, which keep the order that Rect gives
    // them.
    std::reverse(outline.begin(), outline.end());
    const auto holed =
        PolygonMath::CombineAll(outline, {Shapes::Rect({-2, 0}, {2, 2}), Shapes::Rect({2, 0.5f}, {2, 2})});

    EXPECT_TRUE(PolygonMath::IsClockwise(outline));
    // Each hole adds its 4 corners and 2 more for the cut that joins it to the outline: 4 + 6 + 6.
    // The area is 100 - 4 - 4.
    EXPECT_EQ(holed.size(), 16u);
    EXPECT_FLOAT_EQ(PolygonMath::Area(holed), 92);
    EXPECT_TRUE(PolygonMath::IsInsidePolygon(holed, {0, -3}));
    EXPECT_FALSE(PolygonMath::IsInsidePolygon(holed, {-2, 0}));
    EXPECT_FALSE(PolygonMath::IsInsidePolygon(holed, {6, 0}));
}

TEST(PolygonMathTest, ResizingMovesCornersOutwards) {
    std::vector<Vector3> diamond = Shapes::Circle(Vector3{0, 0, 5}, 1, 4);
    EXPECT_THAT(diamond[1], IsAt(Vector3{-1, 0, 5}));
    PolygonMath::ResizePolygon(diamond, 1);
    // The corner itself moves by 1, from y = 1 to 2. Moving the edges by 1 would put it at about
    // 2.41.
    EXPECT_THAT(diamond[0], IsAt(Vector3{0, 2, 5}));
}

TEST(TriangleMathTest, WeightsAndWindings) {
    // The weights come in the order second, third, first corner: 2/4, 1/8 and the rest.
    EXPECT_THAT(TriangleMath::Barycentric({2, 1, 0}, {0, 0, 0}, {4, 0, 0}, {0, 8, 0}),
                IsAt(Vector3{0.5f, 0.125f, 0.375f}));
    EXPECT_TRUE(TriangleMath::IsPointInsideTriangle1({0, 0}, {0, 4}, {4, 0}, {2, 2}));
    EXPECT_FALSE(TriangleMath::IsPointInsideTriangle1({0, 0}, {0, 4}, {4, 0}, {3, 2}));
    // This variant accepts one winding only: the same inner point is refused when the corners run
    // clockwise.
    EXPECT_FALSE(TriangleMath::IsPointInsideTriangle2({0, 0}, {0, 4}, {4, 0}, {1, 1}));
    EXPECT_TRUE(TriangleMath::IsPointInsideTriangle2({0, 0}, {4, 0}, {0, 4}, {1, 1}));
}

TEST(IdxMathTest, IndicesWrapRound) {
    // The remainder of -7 by 5 is -2 in C++, and adding 5 gives 3.
    EXPECT_EQ(IdxMath::RepeatIdx(-7, 5), 3);
    // Over the end it is 4, 0, 1, two steps; straight back it would be three.
    EXPECT_EQ(IdxMath::Distance(4, 1, 5), 2);
}

}  // namespace
}  // namespace BroltLib::Math
