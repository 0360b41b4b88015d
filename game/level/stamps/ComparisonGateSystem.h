#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/comparison/FlagComparer.h"
#include "game/level/stamps/Stamping.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::SerializedComponents {

struct ComparisonGateComp {
    /// Its material's "_ColorSwapper" is 1 for a pass and 0 for a failure.
    Ref<MeshRenderer> effectMeshRenderer;
    std::shared_ptr<Material> truePaintMaterial;
    std::shared_ptr<Material> falsePaintMaterial;

    void Fields(FieldVisitor& field);
};

class ComparisonGateSerialized final : public SerializedValue<ComparisonGateComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

/// Compares the flag as it enters a gate, lights the gate by the unit inside it, and marks each unit as it leaves.
class ComparisonGateSystem final : public System {
public:
    struct ActivatedComp {
        int counter = 0;
        std::vector<float> similarities;
    };

    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(triggeredComparisonGateFilter, activatedComparisonGateFilter, fakeFlagFilter, levelSettings, flagComparer,
             levelState);
    }
    void Activate(Entity entity);
    void Mark(const ComparisonGateComp& gate, const Stamping::Units& units, int unit, bool passed);

    Filter<ComparisonGateComp, TriggerEnteredEventComp, TransformComp>* triggeredComparisonGateFilter = nullptr;
    Filter<ComparisonGateComp, ActivatedComp, TransformComp>* activatedComparisonGateFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp>* fakeFlagFilter = nullptr;
    LevelSettings* levelSettings = nullptr;
    FlagComparer* flagComparer = nullptr;
    LevelState* levelState = nullptr;
};

}  // namespace BroltGame::Systems
