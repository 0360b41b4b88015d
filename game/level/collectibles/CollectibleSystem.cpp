/*
 * Carries diamonds along curves to the diamond counter and pays them out on landing. A touched
 * diamond gets a CollectedComp in PickUp, and a burst one is created with it; from then on Fly
 * treats both alike, until the timer ends and Credit is called. The counter's position is worked
 * out afresh each update, so flights follow it when it or the camera moves.
 */
#include "game/level/collectibles/CollectibleSystem.h"

#include <limits>

#include "ecs/DTime.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "framework/math/BezierMath.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "game/shell/player/PlayerData.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::Systems {
namespace {

// The spread in seconds keeps diamonds that set off together from landing together.
Timer RandomFlightTime() { return Timer(Random::Shared().Range(0.5f, 0.75f)); }

void StepAlongCurve(const CollectedComp& flight, Vector3 counter, Transform& diamond) {
    constexpr float TurnSpeed = 250;

    // The middle point serves as both inner control points, which pulls the curve strongly towards
    // it: halfway through, the diamond is at 1/8 start, 6/8 middle and 1/8 counter.
    const Vector3 next =
        BezierMath::GetPoint(flight.startPos, flight.midPos, flight.midPos, counter, flight.timer.NormalizedTime());
    const Vector3 step = next - diamond.Position();
    // A step of no length has no direction to look along, so the diamond then keeps its rotation.
    if (SqrMagnitude(step) > std::numeric_limits<float>::min()) {
        diamond.SetRotation(
            RotateTowards(diamond.Rotation(), Quaternion::LookRotation(step), TurnSpeed * DTime::deltaTime));
    }
    diamond.SetPosition(next);
}

}  // namespace

void CollectibleSystem::Update() {
    const Vector3 counter = CounterPosition();
    PickUp(counter);
    Fly(counter);
}

void CollectibleSystem::Burst(World& world, const SceneObject& diamondTemplate, Vector3 position, int count) {
    constexpr int MaxTilt = 15;
    constexpr float Scale = 0.01f;
    constexpr float Scatter = 0.1f;

    Random& random = Random::Shared();
    for (int n = 0; n < count; ++n) {
        Vector3 tilt;
        for (int axis = 0; axis < 3; ++axis) tilt[axis] = static_cast<float>(random.Range(-MaxTilt, MaxTilt));

        Entity diamond = SceneObjectEntity::CreateEntity(world, diamondTemplate, position, Quaternion::Euler(tilt));
        EntityExtensions::GetTransform(diamond).SetLocalScale(Vector3(Scale));
        // A diamond in flight must not be picked up as well, which would start its flight over.
        diamond.RemoveComponent<TriggerComp>();
        // With the middle point at most 0.1 from the start, the diamonds hover near their origin
        // at first and cover most of the way late in the flight.
        diamond.AddComponent<CollectedComp>() = {position, position + random.InsideUnitSphere() * Scatter,
                                                 RandomFlightTime()};
    }
}

// Finds the world point that appears on screen where the counter does, but at a depth that suits
// the scene. With no counter the result is the zero vector.
Vector3 CollectibleSystem::CounterPosition() {
    constexpr float DepthOnTrack = 30;
    constexpr float DepthOnScreens = 0.5f;

    if (collectibleUIFilter->IsEmpty()) return {};
    const Camera& camera = *Camera::Main();
    // The last counter in the filter is the target. The check for an empty filter above keeps this
    // index from being -1.
    const Transform& counter = *collectibleUIFilter->Get2(collectibleUIFilter->NumberOfEntities() - 1).transform;
    const Vector2 viewport(camera.WorldToViewportPoint(counter.Position()));
    return camera.ViewportToWorldPoint({viewport, levelState->levelCompleted ? DepthOnScreens : DepthOnTrack});
}

void CollectibleSystem::PickUp(Vector3 counter) {
    constexpr Vector3 Arch{0, 4, 0};
    constexpr float Scatter = 3.5f;

    for (int i : *collectedCollectableFilter) {
        Entity diamond = collectedCollectableFilter->GetEntity(i);
        const Vector3 position = collectedCollectableFilter->Get3(i).transform->Position();
        // From (0, 0, 0) to a counter at (0, 10, 20), the middle is (0, 5, 10), raised to (0, 9,
        // 10) and then moved by up to 3.5 in a random direction.
        const Vector3 midPos = (counter + position) / 2.0f + Arch + Random::Shared().InsideUnitSphere() * Scatter;

        diamond.RemoveComponent<TriggerComp>();
        diamond.AddComponent<CollectedComp>() = {position, midPos, RandomFlightTime()};
        VibrationManager::Instance()->PlayGemPicked();
        SoundManager::Instance()->diamondCollect.Play();
    }
}

void CollectibleSystem::Fly(Vector3 counter) {
    for (int i : *collectedFilter) {
        CollectedComp& flight = collectedFilter->Get1(i);
        // The diamond is destyroyed in the update that credits it, so it pays once.
        if (flight.timer.Update(DTime::deltaTime)) {
            Credit();
            collectedFilter->GetEntity(i).Destroy();
        } else {
            StepAlongCurve(flight, counter, *collectedFilter->Get2(i).transform);
        }
    }
}

void CollectibleSystem::Credit() {
    PlayerData::AddDiamonds(1);
    // Diamonds that land after the level is over still raise the player's total, but not the
    // level's own count.
    if (!levelState->IsLevelOver()) ++levelState->collectedDiamonds;
    VibrationManager::Instance()->PlayGemReceived();
}

}  // namespace BroltGame::Systems
