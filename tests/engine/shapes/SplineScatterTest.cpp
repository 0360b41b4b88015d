/*
 * Checks where props are placed beside a track that doubles back on itself.
 */
#include "engine/shapes/SplineScatter.h"

#include "engine/spline/SplineCurve.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using SplineScatterTest = Testing::EngineTest;

TEST_F(SplineScatterTest, PropsGoOnPastTheEndAndKeepOffBothLegsOfAHairpin) {
    const SceneObject& track = Spawn(R"(components:
  - SplineCurve: {points: [[0, 0, 0], [0, 0, 100], [0, 0, 200], [15, 0, 215], [30, 0, 200], [30, 0, 100], [30, 0, 0]]}
  - SplineScatter: {props: [mesh: {shape: box}], material: {}, every: 10, offset: [20, 30], beyond: [0, 100]})");

    const auto& places = track.GetComponent<SplineScatter>()->Places();
    EXPECT_GT(places.size(), 20U);
    // The track's points stop at z = 0, so only props beyond its end get here.
    EXPECT_TRUE(std::ranges::any_of(places, [](const auto& place) { return place.position.z < -50; }));
    for (const SplineScatter::Place& place : places) {
        // Props set 20 to 30 beside one leg could land on the other, which runs 30 away.
        EXPECT_GT(Distance(track.GetComponent<SplineCurve>()->Project(place.position).position, place.position), 18);
    }
}

}  // namespace
}  // namespace Engine
