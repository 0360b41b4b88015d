/*
 * Compares splines with courses that are known beforehand, such as a half circle and straight
 * lines. Travel turns a distance along the curve into a percent from 0 to 1, Evaluate turns a
 * percent into a place, and Project finds the percent nearest to a point. The last test bends a
 * mesh along the same half circle.
 */
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/SplineMesh.h"
#include "engine/spline/SplineCurve.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr float Radius = 50;

class SplineTest : public Testing::EngineTest {
protected:
    static SplineCurve& Through(std::vector<Vector3> points) {
        auto& spline = Scene::CreateObject("Spline").AddComponent<SplineCurve>();
        spline.points = std::move(points);
        return spline;
    }

    // Runs from the left (0) over forward (90) to the right (180), so the centre is on the
    // right-hand side of travel.
    static Vector3 OnCircle(float degrees) { return Quaternion::Euler(0, degrees, 0) * Axis::Left * Radius; }

    static SplineCurve& HalfCircle() {
        return Through(
            {OnCircle(0), OnCircle(30), OnCircle(60), OnCircle(90), OnCircle(120), OnCircle(150), OnCircle(180)});
    }
};

TEST_F(SplineTest, FollowsACircleOfKnownLength) {
    const SplineCurve& spline = HalfCircle();
    EXPECT_NEAR(spline.Length(), Pi * Radius, 0.01f);

    for (const float degrees : {0.0f, 17.0f, 90.0f, 161.0f}) {
        const SplineSample sample = spline.Evaluate(spline.Travel(0, degrees * DegToRad * Radius));
        EXPECT_LT(Distance(sample.position, OnCircle(degrees)), 0.01f) << degrees;
        EXPECT_LT(Distance(sample.Right(), -OnCircle(degrees) / Radius), 0.001f) << degrees;
        // A point off the curve, 10 outwards and 1 up, must still lead back to its own angle: 17
        // degrees is 17 / 180 of the way.
        EXPECT_NEAR(spline.Project(OnCircle(degrees) * 1.2f + Axis::Up).percent, degrees / 180, 1e-4) << degrees;
    }
}

TEST_F(SplineTest, TravelsAtAnEvenPaceHoweverThePointsAreSpaced) {
    const SplineCurve& spline = Through({{0, 0, 0}, {0, 0, 5}, {30, 4, 200}, {35, 4, 215}, {-60, 0, 500}});
    // Stops short of 1, since Travel is cut off at the end and the last step would come out
    // shorter than 0.4.
    for (double percent = 0; percent < 0.99; percent = spline.Travel(percent, 0.4f)) {
        const Vector3 ahead = spline.Evaluate(spline.Travel(percent, 0.4f)).position;
        ASSERT_NEAR(Distance(spline.Evaluate(percent).position, ahead), 0.4f, 0.001f) << percent;
    }
}

TEST_F(SplineTest, StaysWithinItsEnds) {
    // The repeated first point adds no length, so the curve is 100 long: 90 + 50 is cut to 1, and
    // 25 back from the end is 0.75.
    const SplineCurve& spline = Through({{0, 0, 0}, {0, 0, 0}, {0, 0, 100}});
    EXPECT_EQ(spline.Travel(0.9, 50), 1);
    EXPECT_EQ(spline.Travel(0.1, 50, SplineCurve::Direction::Backward), 0);
    EXPECT_NEAR(spline.Travel(1, 25, SplineCurve::Direction::Backward), 0.75, 1e-6);
    EXPECT_EQ(spline.Project({3, 0, 140}).percent, 1);
    EXPECT_EQ(spline.Evaluate(std::nan("")).percent, 0);
    EXPECT_THROW(Through({{1, 1, 1}, {1, 1, 1}}).Length(), std::invalid_argument);
}

TEST_F(SplineTest, ABendLeavesTheStraightBeforeItStraight) {
    const SplineCurve& spline = Through({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {40, 0, 300}, {40, 0, 400}});
    // A tangent at z = 200 that leant towards the next point would already pull the straight part
    // sideways.
    for (float z = 0; z <= 200; z += 10) EXPECT_NEAR(spline.Evaluate(spline.Travel(0, z)).position.x, 0, 0.001f) << z;
}

TEST_F(SplineTest, AnswersWhileDormantAndFollowsItsTransform) {
    Resources::Define("templates/Rail.yaml", "components: [SplineCurve: {points: [[0, 0, 0], [0, 0, 10]]}]");
    const Ref<SceneObject> rail = Resources::LoadTemplate("Rail");
    EXPECT_NEAR(rail->GetComponent<SplineCurve>()->Length(), 10, 1e-4f);

    const Ref<SplineCurve> copy = Scene::Instantiate(*rail).GetComponent<SplineCurve>();
    // Asked once before the move, so that an answer kept from then would show.
    copy->Length();
    copy->GetTransform().SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_LT(Distance(copy->Evaluate(1).position, {10, 5, 0}), 1e-4f);
}

TEST_F(SplineTest, BendsRepeatsOfASegmentIntoChunks) {
    SplineCurve& spline = HalfCircle();
    auto& road = spline.GetSceneObject().AddComponent<SplineMesh>();
    road.spline = spline;
    road.segment = std::make_shared<Mesh>();
    road.segment->SetVertices(std::vector<Vector3>{{-2, 1, -1}, {-2, 1, 1}, {2, 1, 1}, {2, 1, -1}});
    road.segment->SetUvs(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    road.segment->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
    EXPECT_EQ(road.CombinedMesh()->Triangles().size(), 6u);

    road.repeatCount = 8;
    EXPECT_EQ(road.Chunks().size(), 3u);
    const std::shared_ptr<Mesh> mesh = road.CombinedMesh();
    EXPECT_EQ(mesh->Triangles().size(), 48u);
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vector2 uv = mesh->Uvs()[i];
        // Here uv.y runs once over the whole road and gives the angle, while uv.x goes from the
        // outer edge at 50 + 2 to the inner one at 50 - 2: a vertex with uv (0, 0.5) belongs at
        // (0, 1, 52).
        const Vector3 expected = OnCircle(uv.y * 180) * (Lerp(52.0f, 48.0f, uv.x) / Radius) + Axis::Up;
        EXPECT_LT(Distance(mesh->Vertices()[i], expected), 0.01f) << i;
    }
}

}  // namespace
}  // namespace Engine
