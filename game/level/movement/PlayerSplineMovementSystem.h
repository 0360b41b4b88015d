#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/track/SplineData.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Spline {

/// Starts the walkers on the first track and keeps them running.
class PlayerSplineMovementSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(splineWalkerFilter, splineData); }
    void SetPose(int row);

    Filter<SplineWalkerComp, TransformComp>::Exclude<StopSplineWalkerComp>* splineWalkerFilter = nullptr;
    SplineData* splineData = nullptr;
};

}  // namespace BroltGame::Spline
