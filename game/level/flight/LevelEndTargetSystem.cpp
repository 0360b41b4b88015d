/*
 * Ends a flight at a target: the flag is caught, the cameras recoil, extra diamonds burst out and
 * the level is completed. Catch trades the player's FlyComp for FallingFlagComp, which takes the
 * player away from FlyLevelEndSystem and hands the flag to SettleCaughtFlags. A hit is handled in
 * one frame, while the settling goes on in each frame after it. The targets get their text and
 * material beforehand, in Awake.
 */
#include "game/level/flight/LevelEndTargetSystem.h"

#include <fmt/core.h>
#include <stdexcept>

#include "ecs/DTime.h"
#include "engine/math/Random.h"
#include "framework/debug/BrxDebug.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/shared/PrototypeSystem.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::SerializedComponents {

void EndTargetComp::Fields(FieldVisitor& field) {
    field("multiplier", multiplier);
    field.Required("hitPositionTransform", hitPositionTransform);
    field.Required("multiplierText", multiplierText);
    field("multiplicationMaterials", multiplicationMaterials);
    field.Required("meshRenderer", meshRenderer);
}

// Awake takes the multiplier modulo the number of materials, so an empty list would mean a
// division by zero. A multiplier of 0 is allowed.
void EndTargetSerialized::OnValidate() {
    if (t.multiplier < 0) throw std::invalid_argument("a multiplier cannot be negative");
    if (t.multiplicationMaterials.empty()) throw std::invalid_argument("multiplicationMaterials is empty");
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {
namespace {

/// Stops the player on the target's face, and lets it drop by what is left of the flag.
void Catch(Entity player, const Transform& hitPosition) {
    constexpr float DropTimePerRootUnit = 0.25f;

    const float burnt = player.GetComponent<FlyLevelEndSystem::FlyComp>().burnedLength.TimePassed();
    // A flag of length 12 with 3 units burnt has 9 left, so it drops 9 units in 3 * 0.25 = 0.75
    // seconds. The time grows with the root of the distance, as in free fall. The burnt length
    // must be read before FlyComp is removed below.
    const float remaining = std::max(player.GetComponent<FakeFlagComp>().length - burnt, 0.0f);

    Transform& transform = EntityExtensions::GetTransform(player);
    // Only the distance to the target's plane is taken away; the player keeps its place across the
    // face.
    transform.SetPosition(Plane(hitPosition.Forward(), hitPosition.Position()).ClosestPoint(transform.Position()));
    TweenExtensions::Tween(player)
        .Move(std::sqrt(remaining) * DropTimePerRootUnit, -hitPosition.Up() * remaining, Easing::SmoothStart2)
        .Start();

    // From here on the flag neither burns nor flies, so the tween alone moves the player.
    player.RemoveComponent<FlyLevelEndSystem::FlyComp>();
    player.AddComponent<FallingFlagComp>() = {hitPosition.Up()};
}

void Punch(Entity target) {
    constexpr float Swell = 1.1f;
    constexpr float GiveWay = 0.05f;
    constexpr float Duration = 0.25f;

    Transform& transform = EntityExtensions::GetTransform(target);
    // Both values are noted before the jolt, because the tweens lead back to them. A target with a
    // z scale of 2 is pushed 0.1 units along its forward direction.
    const Vector3 scale = transform.LocalScale();
    const Vector3 position = transform.Position();
    transform.SetLocalScale(scale * Swell);
    transform.SetPosition(position + transform.Forward() * (scale.z * GiveWay));
    TweenExtensions::Tween(target).ScaleTo(Duration, scale, Easing::SmoothStart2).Start();
    TweenExtensions::Tween(target).MoveTo(Duration, position, Easing::SmoothStart2).Start();
}

}  // namespace

void LevelEndTargetSystem::Awake() {
    for (int i : *endTargetFilter) {
        const EndTargetComp& target = endTargetFilter->Get1(i);
        const auto& looks = target.multiplicationMaterials;
        target.multiplierText->text = fmt::format("x{0}", target.multiplier);
        // With 3 materials, a multiplier of 7 picks the one at index 1.
        target.meshRenderer->SetSharedMaterial(looks[static_cast<std::size_t>(target.multiplier) % looks.size()]);
    }
}

void LevelEndTargetSystem::Update() {
    constexpr float ResultDelay = 1.5f;

    for (int i : *endTargetHitFilter) {
        const Entity player = FindPlayer(endTargetHitFilter->Get2(i));
        // FlyComp is the ticket for a catch. Catch removes it, so a second target touched in the
        // same frame or later is passed over.
        if (player.IsNull() || !player.HasComponent<FlyLevelEndSystem::FlyComp>()) continue;

        const EndTargetComp& target = endTargetHitFilter->Get1(i);
        Catch(player, *target.hitPositionTransform);
        RecoilCameras(EntityExtensions::GetTransform(player).Forward());
        Burst(target);
        Punch(endTargetHitFilter->GetEntity(i));
        PrototypeUtils::LevelCompleted(*world, target.multiplier, ResultDelay);
    }
    SettleCaughtFlags();
}

void LevelEndTargetSystem::RecoilCameras(Vector3 direction) {
    constexpr float Overshoot = 2.5f;
    constexpr float Duration = 0.5f;

    for (int i : *followerCamFilter) {
        Entity camera = followerCamFilter->GetEntity(i);
        // The camera runs on by 2.5 units in the direction of flight and comes back by as much,
        // one second in all.
        TweenExtensions::Tween(camera)
            .Move(Duration, direction * Overshoot, Easing::SmoothStop2)
            .Move(Duration, direction * -Overshoot, Easing::SmoothStart2)
            .Start();
        // Keeps the camera from following while the tween moves it. It also makes ReleaseCamera in
        // FlyLevelEndSystem give false, so no second result is reported.
        camera.RemoveComponent<FollowerCamComp>();
    }
}

void LevelEndTargetSystem::Burst(const EndTargetComp& target) {
    constexpr float Scatter = 0.5f;
    constexpr Vector3 MaxTurn{15, 180, 10};

    Random& random = Random::Shared();
    // The collected diamonds count once already, so only the rest is created: 20 diamonds and a
    // multiplier of 3 give 40 more. A multiplier of 1 or 0 gives none, as the loop does not run
    // for a count of 0 or less.
    const int count = (target.multiplier - 1) * levelState->collectedDiamonds;
    for (int n = 0; n < count; ++n) {
        const Vector3 position = target.hitPositionTransform->Position() + random.InsideUnitSphere() * Scatter;
        Vector3 turn;
        for (int axis = 0; axis < 3; ++axis) turn[axis] = MaxTurn[axis] * random.Value();

        // The event makes the collectible system pick it up in this same frame.
        SceneObjectEntity::CreateEntity(*world, *templateReferences->collectibleTemplate, position,
                                        Quaternion::Euler(turn))
            .AddComponent<TriggerEnteredEventComp>();
    }
}

void LevelEndTargetSystem::SettleCaughtFlags() {
    constexpr float CalmingSpeed = 5;
    constexpr float RiseSpeed = 5;
    constexpr float MarkRadius = 0.25f;

    for (int i : *fallingFlagFilter) {
        float& waving = fallingFlagFilter->Get3(i).waveEffectMultiplier;
        // A multiplier of 1 is down to 0 after 0.2 seconds, and the clamp keeps it from going
        // negative.
        waving = std::max(waving - CalmingSpeed * DTime::deltaTime, 0.0f);
        for (Vector3& point : fallingFlagFilter->Get1(i).pointPositions) {
            BrxDebug::DrawSphere(point, MarkRadius, Colors::Green);
            // The points rise along the target's up direction while the tween in Catch takes the
            // player the other way, so the flag ends up hanging from above. Green marks a point
            // before the step, magenta after it.
            point += fallingFlagFilter->Get2(i).up * (RiseSpeed * DTime::deltaTime);
            BrxDebug::DrawSphere(point, MarkRadius, Colors::Magenta);
        }
    }
}

}  // namespace BroltGame::Systems
