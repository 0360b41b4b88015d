/*
 * Moves the player across the road, by drag or by lock. Steer covers players without a lock and
 * Glide those with one, and both write posX and the shared targetX. Update expects a slide input
 * entity to exist, as it reads row 0 unchecked.
 */
#include "game/level/movement/InputSystem.h"

#include "ecs/DTime.h"
#include "game/level/shared/Constants.h"

namespace BroltGame::Systems {

void InputSystem::Update() {
    const SlideInputComp& slide = slideInputFilter->Get1(0);
    if (slide.isInputStarted) Steer(slide);
    Glide();
}

void InputSystem::Steer(const SlideInputComp& slide) {
    for (int i : *playerFilter) {
        float& posX = playerFilter->Get2(i).posX;
        targetX =
            std::clamp(targetX + slide.deltaMovement.x * InputSensitivity, -Constants::MaxLane, Constants::MaxLane);
        // The step grows with the gap, so a gap of 2 closes at twice the speed of a gap of 1 and
        // the motion eases out.
        const float step = std::abs(posX - targetX) * Constants::PlayerHorizontalSpeed * DTime::deltaTime;
        posX = MoveTowards(posX, targetX, step);
    }
}

void InputSystem::Glide() {
    for (int i : *lockedPlayerFilter) {
        float& posX = lockedPlayerFilter->Get2(i).posX;
        InputLockComp& lock = lockedPlayerFilter->Get3(i);
        // No time passed means a new lock, so the glide's start is taken here, before the timer
        // moves on.
        if (lock.timer.TimePassed() == 0) inputBeforeLockX = posX;

        lock.timer.Update(DTime::deltaTime);
        posX = Lerp(inputBeforeLockX, lock.lockX, lock.timer.NormalizedTime());
        // Keeps steering from jumping back to the old target once the lock ends.
        targetX = posX;
        if (lock.timer.Done()) lockedPlayerFilter->GetEntity(i).RemoveComponent<InputLockComp>();
    }
}

}  // namespace BroltGame::Systems
