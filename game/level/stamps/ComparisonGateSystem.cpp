/*
 * Judges the flag once, when it enters a gate, and then reveals the result unit by unit as the
 * flag runs through. Activate stores one similarity for each unit and disarms the gate. From then
 * on Update compares the flag's progress at the gate with the end of the current unit, sets the
 * light, and lets Mark paint the verdict on the canvas. A pass is also kept in the level state,
 * which decides the light that the gate is left with.
 */
#include "game/level/stamps/ComparisonGateSystem.h"

#include "game/level/flag/CanvasDrawing.h"

namespace BroltGame::SerializedComponents {

void ComparisonGateComp::Fields(FieldVisitor& field) {
    field.Required("effectMeshRenderer", effectMeshRenderer);
    field.Required("truePaintMaterial", truePaintMaterial);
    field.Required("falsePaintMaterial", falsePaintMaterial);
}

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {
namespace {

void Light(const ComparisonGateComp& gate, bool passed) {
    gate.effectMeshRenderer->OwnMaterial()->SetFloat("_ColorSwapper", passed ? 1 : 0);
}

}  // namespace

void ComparisonGateSystem::Update() {
    // Everything below reads the flag at index 0, so there has to be one.
    if (fakeFlagFilter->IsEmpty()) return;
    for (int i : *triggeredComparisonGateFilter) Activate(triggeredComparisonGateFilter->GetEntity(i));

    const Stamping::Units units{fakeFlagFilter->Get1(0), levelSettings->FlagLength()};
    for (int i : *activatedComparisonGateFilter) {
        const ComparisonGateComp& gate = activatedComparisonGateFilter->Get1(i);
        ActivatedComp& progress = activatedComparisonGateFilter->Get2(i);
        const float unitEnd = units.StartOf(progress.counter + 1);
        // A last piece counts as a unit only if it is longer than half of one. With units of 2, a
        // flag of 11 ends the work at counter 5 (12 >= 12), while one of 11.5 still gets its sixth
        // mark (12 < 12.5).
        if (unitEnd >= units.unitLength / 2 + units.flag.length) {
            Light(gate, levelState->comparisonPassed);
            activatedComparisonGateFilter->GetEntity(i).RemoveComponent<ActivatedComp>();
            continue;
        }

        const bool passed = Stamping::Passed(progress.similarities, progress.counter);
        Light(gate, passed);
        // At most one unit is marked in a frame; if the flag has moved further, the next frames
        // catch up. The verdict was read with the old counter, so it belongs to the unit being
        // marked.
        if (units.flag.DistanceFromStart(activatedComparisonGateFilter->Get3(i).transform->Position()) > unitEnd) {
            Mark(gate, units, progress.counter++, passed);
        }
    }
}

void ComparisonGateSystem::Activate(Entity entity) {
    ComparisonGateComp& gate = entity.GetComponent<ComparisonGateComp>();
    // The gate paints with its own copies, so what is set on them does not reach the materials it
    // was given.
    gate.truePaintMaterial = gate.truePaintMaterial->Copy();
    gate.falsePaintMaterial = gate.falsePaintMaterial->Copy();
    entity.RemoveComponent<TriggerComp>();

    const auto data =
        FlagComparer::ComparisonData::Of(fakeFlagFilter->Get1(0), fakeFlagFilter->Get2(0), *levelSettings);
    // The similarities are fixed here, before this gate paints its marks on the canvas, so the
    // marks cannot influence the verdicts.
    entity.AddComponent<ActivatedComp>() = {0, flagComparer->Compare(data, levelState->stampPenalty)};
}

void ComparisonGateSystem::Mark(const ComparisonGateComp& gate, const Stamping::Units& units, int unit, bool passed) {
    // A pass gets a small mark in a corner, a failure a large one in the middle; as fractions of the unit.
    constexpr Vector2 PassCenter{0.7f, 0.15f};
    constexpr Vector2 PassSize{0.5f, 0.25f};
    constexpr Vector2 FailSize{1, 0.5f};

    // One passed unit is enough, and later failures do not take it back.
    levelState->comparisonPassed |= passed;
    RenderTexture& canvas = *fakeFlagFilter->Get2(0).renderTexture;
    if (passed) {
        // For unit 2, with units of 2 on a flag of 10, v is (4 + 2 * 0.15) / 10 = 0.43. The height
        // from SizeUV is negative, which keeps the mark upright.
        CanvasDrawing::Mark(canvas, *gate.truePaintMaterial, {PassCenter.x, units.VOf(unit, PassCenter.y)},
                            units.SizeUV() * PassSize);
    } else {
        CanvasDrawing::Mark(canvas, *gate.falsePaintMaterial, units.CenterUV(unit), units.SizeUV() * FailSize);
    }
    Stamping::Thump();
}

}  // namespace BroltGame::Systems
