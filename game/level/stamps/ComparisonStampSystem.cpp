/*
 * Compares the flag with its target when it enters a station, then presses a pass or fail print on
 * each unit. Awake measures the heads, and Update first starts the stations just entered and then
 * drives those at work. For these, the head either goes home because the flag has no further unit,
 * or follows the flag until a print is due. The counter in ActivatedComp links the steps: it names
 * the unit that the head follows, and Print moves it on.
 */
#include "game/level/stamps/ComparisonStampSystem.h"

#include "game/level/flag/CanvasDrawing.h"

namespace BroltGame::Components {

void ComparisonStampComp::Fields(FieldVisitor& field) {
    field.Required("truePaintMaterial", truePaintMaterial);
    field.Required("falsePaintMaterial", falsePaintMaterial);
    field.Required("targetImage", targetImage);
    field.Required("stampTransform", stampTransform);
}

}  // namespace BroltGame::Components

namespace BroltGame::Systems {
namespace {

Stamping::Head HeadOf(ComparisonStampComp& stamp) {
    // The head refers to the component's fields, so what Measure writes through it stays in the
    // component.
    return {*stamp.stampTransform, stamp.stampUpPos, stamp.stampDownPos};
}

}  // namespace

void ComparisonStampSystem::Awake() {
    active = !fakeFlagFilter->IsEmpty();
    if (!active) return;

    // Measure takes the head's present place as its upper one, so this must happen before anything
    // moves the head.
    for (int i : *stampFilter) HeadOf(stampFilter->Get1(i)).Measure(*stampFilter->Get2(i).transform);
    ShowTarget();
}

void ComparisonStampSystem::ShowTarget() {
    for (int i : *stampFilter) stampFilter->Get1(i).targetImage->sprite = levelSettings->flag;
}

void ComparisonStampSystem::Update() {
    if (fakeFlagFilter->IsEmpty()) return;
    const FakeFlagComp& flag = fakeFlagFilter->Get1(0);
    ShowTarget();  // a choice on the track may have changed it

    for (int i : *triggeredStampFilter) {
        Entity station = triggeredStampFilter->GetEntity(i);
        Stamping::DrawIn(station, InputLockX);
        // The comparison comes before this station's first print, so its own prints do not count
        // in the result.
        const auto data = FlagComparer::ComparisonData::Of(flag, fakeFlagFilter->Get2(0), *levelSettings);
        station.AddComponent<ActivatedComp>() = {0, flagComparer->Compare(data, levelState->stampPenalty)};
    }

    const Stamping::Units units{flag, levelSettings->FlagLength()};
    for (int i : *activatedStampFilter) {
        ComparisonStampComp& stamp = activatedStampFilter->Get1(i);
        ActivatedComp& progress = activatedStampFilter->Get2(i);
        // This test must come before Follow, or a unit beyond the flag's end could be printed.
        // With units of 2, a flag of 11 still gets a print for unit 5, which starts at 10; a flag
        // of 10 does not.
        if (HeadOf(stamp).ReturnIfPast(units, progress.counter, *world)) {
            activatedStampFilter->GetEntity(i).RemoveComponent<ActivatedComp>();
        } else if (HeadOf(stamp).Follow(units, progress.counter)) {
            Print(stamp, progress, units);
        }
    }
}

void ComparisonStampSystem::Print(const ComparisonStampComp& stamp, ActivatedComp& progress,
                                  const Stamping::Units& units) {
    // The counter moves on with each print; otherwise the same unit would be printed again in the
    // next frame.
    const int unit = progress.counter++;
    const bool passed = Stamping::Passed(progress.similarities, unit);
    // A single passed unit settles this for the level state; a failed one leaves it as it was.
    levelState->comparisonPassed |= passed;

    CanvasDrawing::Mark(*fakeFlagFilter->Get2(0).renderTexture,
                        passed ? *stamp.truePaintMaterial : *stamp.falsePaintMaterial, units.CenterUV(unit),
                        units.SizeUV());
    Stamping::Thump();
}

}  // namespace BroltGame::Systems
