/*
 * Offers the queries, the simulation switch and the calls of the frame loop, all of which work on
 * the one shared PhysicsWorld. Start hands it the gravity and the layer matrix, so it has to run
 * before the first FixedStep for them to count. The queries go through the colliders on the wanted
 * layers and test their volumes one by one.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Resources.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    constexpr float Farthest = 1e5f;  // for a ray without an end
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    // The negated comparison also turns away a distance that is NaN.
    if (unitRay.direction == Vector3{} || !(maxDistance > 0)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    for (const PlacedCollider* placed : PhysicsWorld::Instance().OnLayers(mask)) {
        // Each hit shortens the ray for the colliders after it: once something is hit at 4 of 10,
        // the rest are tested only up to 4.
        const float reach = nearest ? nearest->distance : std::min(maxDistance, Farthest);
        if (const std::optional<RaycastHit> hit = placed->volume.Raycast(unitRay, reach)) {
            nearest = hit;
            nearest->collider = placed->collider;
        }
    }
    return nearest;
}

bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask) {
    Volume box;
    // A shape's size is its full width, so a half extent of 1 makes a box 2 wide.
    box.SetShape({ColliderShape::Kind::Box, halfExtents * 2.0f});
    box.SetPose(center, rotation);
    return std::ranges::any_of(PhysicsWorld::Instance().OnLayers(mask), [&](const PlacedCollider* placed) {
        return box.FirstTouch(placed->volume).has_value();
    });
}

bool AutoSimulation() { return PhysicsWorld::Instance().simulating; }
void SetAutoSimulation(bool on) { PhysicsWorld::Instance().simulating = on; }

void Start() {
    const bool authored = Resources::HasAsset(PhysicsSettings::Path);
    const PhysicsSettings settings =
        authored ? *Resources::Load<PhysicsSettings>(PhysicsSettings::Path) : PhysicsSettings{};

    PhysicsWorld& world = PhysicsWorld::Instance();
    world.gravity = settings.gravity;
    world.layers = settings.Matrix();
    world.simulating = true;
}

void FixedStep() { PhysicsWorld::Instance().Step(); }

}  // namespace Physics
}  // namespace Engine
