/*
 * Declares the system that turns entered gates into longer or shorter flags. Each kind of gate has
 * two filters: one over placed gates, read once in Awake to find their lanes, and one over gates
 * with an entered event, read in every Update. The system and its gates meet in the components'
 * lockX, which Awake writes and Update reads.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/flag/FlagResizer.h"
#include "game/level/length/OperationComps.h"
#include "game/level/shared/LevelSettings.h"
#include "game/level/track/SplinePositionComp.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Systems {

/// Lets each gate that the player runs through change the flag's length, once.
class OperationSystem final : public System {
public:
    static constexpr float OperationEffectDuration = 1.5f;

    void Awake() override;
    void Update() override;

private:
    // Rows exist just for gates that carry an entered event.
    template <class Gate>
    using Entered = Filter<Gate, TriggerEnteredEventComp>;
    // The spline position and transform are what Awake needs to find a gate's lane.
    template <class Gate>
    using Placed = Filter<Gate, SplinePositionComp, TransformComp>;

    void Fields(Injector& fill) override {
        fill(multiplicationFilter, additionFilter, subtractionFilter, multiplicationSetupFilter, additionSetupFilter,
             subtractionSetupFilter, flagFilter, flagWithWaveEffectFilter, templateReferences, levelSettings);
    }
    void Extend(float extraLength);
    void Cut(float removedLength);
    void Spend(Entity gate, float lane);
    void Shudder();

    Entered<MultiplicationComp>* multiplicationFilter = nullptr;
    Entered<AdditionComp>* additionFilter = nullptr;
    Entered<SubtractionComp>* subtractionFilter = nullptr;
    Placed<MultiplicationComp>* multiplicationSetupFilter = nullptr;
    Placed<AdditionComp>* additionSetupFilter = nullptr;
    Placed<SubtractionComp>* subtractionSetupFilter = nullptr;
    // Update takes row 0 and does nothing while this is empty.
    Filter<FakeFlagComp, CanvasComp>* flagFilter = nullptr;
    Filter<OperationEffectComp, WaveEffectParamComp>* flagWithWaveEffectFilter = nullptr;
    TemplateReferences* templateReferences = nullptr;
    LevelSettings* levelSettings = nullptr;
    // Usable after Awake, which builds it from templateReferences.
    FlagResizer resizer;
};

}  // namespace BroltGame::Systems
