/*
 * Asks Physics for ray hits and box overlaps right after colliders were made, moved, resized or
 * switched off. No Step comes between a change and the query, so an answer from the state of the
 * last simulation step would fail here.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using PhysicsQueryTest = Testing::EngineTest;

// Looks straight down from a height of 10 to -10. A miss gives -100, which no hit can.
float HeightAt(float x, float z, LayerMask mask = Layers::Everything) {
    const std::optional<RaycastHit> hit = Physics::Raycast({{x, 10, z}, Axis::Down}, 20, mask);
    return hit ? hit->point.y : -100;
}

TEST_F(PhysicsQueryTest, ARayFindsTheNearestSurfaceOnItsLayers) {
    OpenSceneText(R"(
objects:
  - {name: Floor, layer: Water, components: [BoxCollider: {size: [100, 2, 100], center: [0, -1, 0]}]}
  - {name: Ball, scale: [1, 1, 4], components: [SphereCollider: {isTrigger: true}]}
  - {name: Log, position: [10, 3, 0], components: [CapsuleCollider: {height: 6, direction: 2}]}
)");
    // A sphere stays round under an uneven scale and takes the largest factor: 0.5 * 4 = 2.
    // Triggers count as surfaces too.
    EXPECT_NEAR(HeightAt(0, 0), 2, 0.01f);
    EXPECT_NEAR(HeightAt(0, 0, Layers::Mask({"Water"})), 0, 0.01f);
    // The capsule lies along z with a radius of 0.5 about a height of 3. Its straight part reaches
    // 2.5 from the middle, so at z = 2 the top is still at 3.5.
    EXPECT_NEAR(HeightAt(10, 2), 3.5f, 0.01f);
    EXPECT_NEAR(HeightAt(12, 0), 0, 0.01f);
    // The ball's top is 8 below the start, just out of reach.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, Axis::Down}, 7.9f));

    // The ray starts inside the ball, which is therefore passed over. The direction is 3 long, yet
    // the distance is in world units.
    const RaycastHit fromInside = Physics::Raycast({{0, 1, 0}, Axis::Down * 3.0f}, 5).value();
    EXPECT_EQ(fromInside.collider->GetSceneObject().name, "Floor");
    EXPECT_NEAR(fromInside.distance, 1, 0.01f);
    EXPECT_GT(fromInside.normal.y, 0.99f);
}

TEST_F(PhysicsQueryTest, ABoxTestSeesEachChangeAtOnce) {
    // The second argument holds half extents, so this is a plank 6 long and 0.5 thick. At -45
    // degrees it points towards (2, 0, 902), where the box will stand; at 45 it lies across that
    // line and misses.
    const auto probe = [](float degrees) {
        return Physics::CheckBox({0, 0, 900}, {3, 1, 0.25f}, Quaternion::Euler(0, degrees, 0));
    };
    auto& box = Scene::CreateObject("Box").AddComponent<BoxCollider>();
    EXPECT_FALSE(probe(-45));

    box.GetTransform().SetPosition({2, 0, 902});
    EXPECT_TRUE(probe(-45));
    EXPECT_FALSE(probe(45));

    // The box now reaches from -0.5 to 4.5 in x and so covers the plank's centre.
    box.size = {5, 1, 5};
    EXPECT_TRUE(probe(45));
    box.SetEnabled(false);
    EXPECT_FALSE(probe(45));
}

TEST_F(PhysicsQueryTest, AMeshColliderFollowsItsMesh) {
    auto& collider = Scene::CreateObject("Slope").AddComponent<MeshCollider>();
    collider.sharedMesh = std::make_shared<Mesh>();
    EXPECT_LT(HeightAt(1, 2), -10);

    // The mesh is changed in place behind the same pointer, so the collider has to notice new
    // contents and not just a new mesh. The triangle's plane is y = z / 2, which gives 1 at z = 2.
    collider.sharedMesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 4, 8}, {8, 0, 0}});
    collider.sharedMesh->SetTriangles(std::vector{0, 1, 2});
    EXPECT_NEAR(HeightAt(1, 2), 1, 0.01f);
    EXPECT_TRUE(Physics::CheckBox({1, 1, 2}, Vector3(0.2f), {}));
    EXPECT_FALSE(Physics::CheckBox({1, 2, 2}, Vector3(0.2f), {}));
}

}  // namespace
}  // namespace Engine
