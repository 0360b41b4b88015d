/*
 * Prints a station's symbol on the flag, unit by unit, while the flag passes below. Awake dresses
 * the sign and measures the head and the lane, which the later steps rely on. An entered station
 * draws the player into that lane and gets a counter; from then on each update either sends the
 * head home or lowers it towards the current unit, and prints once the middle is past. The print
 * goes onto the flag's canvas, so it stays there after the station has finished.
 */
#include "game/level/stamps/StampSystem.h"

#include "framework/extensions/ColorExtensions.h"
#include "game/level/flag/CanvasDrawing.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::Systems {
namespace {

Stamping::Head HeadOf(StampComp& stamp) { return {*stamp.stampTransform, stamp.stampUpPos, stamp.stampDownPos}; }

}  // namespace

void StampSystem::Awake() {
    constexpr Color Dark = ColorExtensions::BrxChangeAlpha(Colors::Black, 0.25f);
    constexpr Color Light = ColorExtensions::BrxChangeAlpha(Colors::White, 0.4f);

    active = !fakeFlagFilter->IsEmpty();
    if (!active) return;

    for (int i : *stampFilter) {
        StampComp& stamp = stampFilter->Get1(i);
        const Transform& station = *stampFilter->Get2(i).transform;
        stamp.stampImage->sprite = stamp.sprite;
        stamp.stampImage->color = stamp.color;
        stamp.stampBackgroundImage->color = stamp.darkBackground ? Dark : Light;
        // The lane comes from the station's own place on the track, so the player is later drawn
        // to where the stamp stands.
        stamp.inputLockX = stampFilter->Get3(i).LaneOf(station);
        HeadOf(stamp).Measure(station);
    }
}

void StampSystem::Update() {
    if (fakeFlagFilter->IsEmpty()) return;

    for (int i : *triggeredStampFilter) {
        Entity station = triggeredStampFilter->GetEntity(i);
        Stamping::DrawIn(station, triggeredStampFilter->Get1(i).inputLockX);
        // A new component starts at counter 0, so printing begins with the unit at the flag's
        // start.
        station.AddComponent<ActivatedComp>() = {};
    }

    const Stamping::Units units{fakeFlagFilter->Get1(0), levelSettings->FlagLength()};
    for (int i : *activatedStampFilter) {
        StampComp& stamp = activatedStampFilter->Get1(i);
        // A reference, so that the increment below is kept in the component for the next frame.
        int& counter = activatedStampFilter->Get2(i).counter;
        stamp.stampImage->GetTransform().Parent()->GetSceneObject().SetActive(false);

        // The end is tested first, so that no print is made for a unit that starts at or beyond
        // the flag's end.
        if (HeadOf(stamp).ReturnIfPast(units, counter, *world)) {
            activatedStampFilter->GetEntity(i).RemoveComponent<ActivatedComp>();
        } else if (HeadOf(stamp).Follow(units, counter)) {
            // Print gets the old value, the unit just passed, and the counter then points to the
            // next one.
            Print(stamp, units, counter++);
        }
    }
}

void StampSystem::Print(const StampComp& stamp, const Stamping::Units& units, int unit) {
    // For unit 1, with units of 2 on a flag of 10, the centre is at v = (2 + 1) / 10 = 0.3 and the
    // height is -0.2, a fifth of the canvas.
    CanvasDrawing::Paint(*fakeFlagFilter->Get2(0).renderTexture, *stamp.stampMaterial, stamp.sprite,
                         units.CenterUV(unit), units.SizeUV(), stamp.color);
    SceneObjectEntity::CreateEntityPooled(*world, *stamp.smokeEffectEntityTemplate, stamp.stampTransform->Position(),
                                          {});
    Stamping::Thump();
}

}  // namespace BroltGame::Systems
