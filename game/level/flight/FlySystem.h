#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/carriers/PlayerComp.h"
#include "game/level/flight/FlyingPointComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Systems {

/// Takes the player over a ramp: off one road, along the arc and down onto the next.
class FlySystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(enteredJumpPointFilter, flyingFilter); }
    void TakeOff();
    /// False once the player of that row has landed.
    bool Fly(int row);

    Filter<FlyingPointComp, TriggerEnteredEventComp>* enteredJumpPointFilter = nullptr;
    Filter<FlyComp, TransformComp, SplineWalkerComp, PlayerComp>* flyingFilter = nullptr;
};

}  // namespace BroltGame::Systems
