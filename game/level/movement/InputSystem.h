#pragma once

#include "game/level/carriers/PlayerComp.h"
#include "game/level/movement/InputLockComp.h"
#include "game/level/movement/SlideInputSystem.h"
#include "game/level/movement/SplineWalkerComp.h"

namespace BroltGame::Systems {

/// Steers the player by the finger or, while it is locked, to the lock's lane.
class InputSystem final : public System {
public:
    /// Units across the road for each inch of drag.
    static constexpr float InputSensitivity = 20;

    void Update() override;

    /// The lane that the player is heading for.
    float TargetX() const { return targetX; }

private:
    void Fields(Injector& fill) override { fill(slideInputFilter, playerFilter, lockedPlayerFilter); }
    void Steer(const SlideInputComp& slide);
    void Glide();

    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Filter<PlayerComp, SplineWalkerComp>::Exclude<InputLockComp>* playerFilter = nullptr;
    Filter<PlayerComp, SplineWalkerComp, InputLockComp>* lockedPlayerFilter = nullptr;
    float targetX = 0;
    float inputBeforeLockX = 0;
};

}  // namespace BroltGame::Systems
