/*
 * Carries a touched piece from the track to the flag. Collect turns the touch into a FlyingComp
 * with the starting pose, a timer and the player, and Fly moves the piece until that timer ends.
 * Only then does the flag grow and the piece's entity go.
 */
#include "game/level/length/FlagExtensionSystem.h"

#include "ecs/DTime.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "scene/tween/Easing.h"

namespace BroltGame::Components {

void FlagExtensionComp::Fields(FieldVisitor& field) {
    field.Required("tube", tube);
    field("length", length);
    field("texture", texture);
    field.Required("meshRenderer", meshRenderer);
    field.Required("flagMovementPivot", flagMovementPivot);
}

}  // namespace BroltGame::Components

namespace BroltGame::Systems {
namespace {

/// Lying on its back, along the end of the trail.
Quaternion RotationAtFreeEnd(const FakeFlagComp& flag) {
    const std::vector<Vector3>& trail = flag.pointPositions;
    // Points from the free end back along the flag. A trail of fewer than two points has no such
    // direction, so the start's forward stands in.
    const Vector3 ahead = trail.size() > 1 ? trail[trail.size() - 2] - trail.back() : flag.startTransform->Forward();
    return Quaternion::LookRotation(ahead) * Quaternion::Euler(90, 0, 0);
}

/// Straight up first, then after the flag.
void MovePiece(Transform& pivot, const FlagExtensionSystem::FlyingComp& flight, const FakeFlagComp& flag) {
    constexpr float RiseTime = 0.3f;
    constexpr Vector3 Rise{0, 3, 0};

    const float t = flight.timer.NormalizedTime();
    const Vector3 high = flight.startPos + Rise;
    if (t < RiseTime) return pivot.SetPosition(Lerp(flight.startPos, high, Easing::SmoothStop2(t / RiseTime)));

    // Rescales what remains after the rise to run from 0 to 1: at t = 0.65, half of the chase is
    // done.
    const float chase = (t - RiseTime) / (1 - RiseTime);
    // The target is read afresh in each frame, so the piece follows a flag that keeps moving.
    pivot.SetPositionAndRotation(Lerp(high, flag.meshEndPos.currentPosition, Easing::SmoothStop2(chase)),
                                 Slerp(flight.startRot, RotationAtFreeEnd(flag), chase));
}

}  // namespace

void FlagExtensionSystem::Awake() {
    // Built here because the template references are still null when the system is constructed.
    resizer = FlagResizer(*templateReferences);
    for (int i : *flagExtensionFilter) {
        const FlagExtensionComp& piece = flagExtensionFilter->Get1(i);
        piece.meshRenderer->OwnMaterial()->SetMainTexture(piece.texture);
    }
}

void FlagExtensionSystem::Update() {
    Collect();
    Fly();
}

void FlagExtensionSystem::Collect() {
    constexpr float FlightDuration = 1;

    bool collected = false;
    for (int i : *collectedFlagFilter) {
        const Entity player = FindPlayer(collectedFlagFilter->Get2(i));
        // A touch that leads to no player leaves the piece waiting as it was.
        if (player.IsNull()) continue;

        const FlagExtensionComp& piece = collectedFlagFilter->Get1(i);
        Entity entity = collectedFlagFilter->GetEntity(i);
        piece.tube->SetActive(false);
        // Another touch during the flight would start it over from the current pose.
        entity.RemoveComponent<TriggerComp>();
        entity.AddComponent<FlyingComp>() = {piece.flagMovementPivot->Position(), piece.flagMovementPivot->Rotation(),
                                             Timer(FlightDuration), player};
        collected = true;
    }
    // Several pieces picked up in one frame share one sound and one vibration.
    if (!collected) return;
    SoundManager::Instance()->flagCollect.Play();
    VibrationManager::Instance()->PlayFlagPicked();
}

void FlagExtensionSystem::Fly() {
    for (int i : *flyingExtensionFilter) {
        const FlagExtensionComp& piece = flyingExtensionFilter->Get1(i);
        FlyingComp& flight = flyingExtensionFilter->Get2(i);
        FakeFlagComp& flag = flight.targetFlagEntity.GetComponent<FakeFlagComp>();

        // The timer advances before the move, so on the landing frame the piece is placed right at
        // the flag's end before it is joined on.
        const bool landed = flight.timer.Update(DTime::deltaTime);
        MovePiece(*piece.flagMovementPivot, flight, flag);
        if (!landed) continue;

        resizer.Extend(flag, flight.targetFlagEntity.GetComponent<CanvasComp>(), piece.length, piece.texture);
        // Comes after Extend, because the piece's length and texture are read from a component of
        // this entity.
        flyingExtensionFilter->GetEntity(i).Destroy();
        VibrationManager::Instance()->PlayFlagReceived();
    }
}

}  // namespace BroltGame::Systems
