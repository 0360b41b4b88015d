/*
 * Pulls a player who is running close to an assist point's lane exactly into that lane. The
 * serialized part turns the authored fraction of the road into a lane and draws the set-up in the
 * editor. AimAssistSystem::Awake turns the distances into positions on the spline, and Update
 * compares them with the walker and hands over to InputLockComp. Awake must come first, because
 * the start and end positions are 0 until then.
 */
#include "game/level/movement/AimAssistSystem.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/SceneObject.h"
#include "game/level/movement/InputLockComp.h"
#include "game/level/painting/PainterComp.h"
#include "game/level/shared/Constants.h"
#include "game/shell/creative/CreativeHelper.h"

namespace BroltGame::SerializedComponents {

void AimAssistSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("inputLockX", inputLockX);
    field("assistStartDistance", assistStartDistance);
    field("assistRange", assistRange);
    field("duration", duration);
}

void AimAssistSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<AimAssistComp>() = {
        .inputLockX = Lane(), .startRange = assistStartDistance, .assistRange = assistRange, .duration = duration};
}

void AimAssistSerialized::OnDrawGizmos() {
    constexpr float BelowPaintPoint = 0.01f;
    constexpr float AboveFlag = 0.1f;

    const auto authored = GetSceneObject().GetComponent<SplinePositionSerialized>();
    if (!authored || !authored->spline) return;
    const SplinePositionComp place{authored->spline, authored->splinePos};
    const SplineSample sample = place.Sample();
    const auto painter = GetSceneObject().GetComponent<PainterSerialized>();

    Vector3 center = sample.position + sample.Right() * Lane();
    // With a painter the marks lie just under its paint point; without one they float just above
    // the height of the flag.
    center.y = painter ? painter->t.paintPointTransform->Position().y - BelowPaintPoint
                       : center.y + Constants::FlagHeight + AboveFlag;
    const auto drawSpan = [&](float halfWidth, float endRadius, Color color) {
        const Vector3 half = sample.Right() * halfWidth;
        Gizmos::DrawLine(center - half, center + half, color);
        Gizmos::DrawSphere(center - half, endRadius, color);
        Gizmos::DrawSphere(center + half, endRadius, color);
    };
    drawSpan(Constants::FlagWidth / 2, 0.25f, Colors::Green);
    // Shows the authored range to each side, before Strength reduces it: a range of 1 is drawn as
    // 1 but acts within 0.25.
    drawSpan(assistRange, 0.1f, Colors::Blue);

    // Just the offset between the two samples is used, so the line starts at the marked lane and
    // not at the centre line.
    const Vector3 back = place.spline->Evaluate(place.Behind(assistStartDistance)).position - sample.position;
    Gizmos::DrawLine(center, center + back, Colors::Blue);
}

float AimAssistSerialized::ClampFlagCenter(float x) { return std::clamp(x, -Constants::MaxLane, Constants::MaxLane); }

// Maps 0 to the left edge, 0.5 to the centre line and 1 to the right edge, then clamps so that the
// flag's centre stays within MaxLane.
float AimAssistSerialized::Lane() const { return ClampFlagCenter((inputLockX - 0.5f) * 2 * Constants::RoadHalfWidth); }

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {
namespace {

/// The share of the authored range and duration that takes effect.
constexpr float Strength = 0.25f;

}  // namespace

void AimAssistSystem::Awake() {
    constexpr float ActsPastPoint = 0.25f;

    for (int i : *aimAssistFilter) {
        AimAssistComp& assist = aimAssistFilter->Get1(i);
        const SplinePositionComp& place = aimAssistFilter->Get3(i);
        // Scales the stored range in place, so a second run would shrink it again. The duration is
        // left as authored and scaled where it is used.
        assist.assistRange *= Strength;
        assist.assistStartPos = place.Behind(assist.startRange);
        assist.assistEndPos = place.Ahead(ActsPastPoint);
    }
}

void AimAssistSystem::Update() {
    if (playerFilter->IsEmpty() || CreativeHelper::TurnOffAimAssist()) return;
    const SplineWalkerComp& walker = playerFilter->Get2(0);

    for (int i : *aimAssistFilter) {
        const AimAssistComp& assist = aimAssistFilter->Get1(i);
        // Positions can be compared only on the same spline, so a point on another one waits.
        if (aimAssistFilter->Get3(i).spline != walker.spline || walker.splinePos < assist.assistStartPos) continue;

        const bool passed = walker.splinePos > assist.assistEndPos;
        // With an authored range of 1 and a lane of 2, a player at 2.2 is pulled and one at 2.3 is
        // not.
        const bool pulls = !passed && std::abs(walker.posX - assist.inputLockX) <= assist.assistRange;
        if (pulls) InputLockComp::Lock(playerFilter->GetEntity(0), assist.inputLockX, assist.duration * Strength);
        // A point whose lane is too far off stays in play until the player has passed it, since
        // the player may still steer into range.
        if (passed || pulls) aimAssistFilter->GetEntity(i).RemoveComponent<AimAssistComp>();
    }
}

}  // namespace BroltGame::Systems
