#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/stamps/StampComp.h"
#include "game/level/stamps/Stamping.h"
#include "game/level/track/SplinePositionComp.h"
#include "scene/binding/TransformComp.h"
#include "scene/contacts/TriggerComp.h"

namespace BroltGame::Systems {

/// Prints a station's symbol on each unit that passes under it, one a frame at the most.
class StampSystem final : public System {
public:
    struct ActivatedComp {
        /// The units that are stamped so far.
        int counter = 0;
    };

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(stampFilter, triggeredStampFilter, activatedStampFilter, fakeFlagFilter, levelSettings);
    }
    void Print(const StampComp& stamp, const Stamping::Units& units, int unit);

    Filter<StampComp, TransformComp, SplinePositionComp>* stampFilter = nullptr;
    Filter<StampComp, TriggerEnteredEventComp, TransformComp>* triggeredStampFilter = nullptr;
    Filter<StampComp, ActivatedComp>* activatedStampFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp>* fakeFlagFilter = nullptr;
    LevelSettings* levelSettings = nullptr;
};

}  // namespace BroltGame::Systems
