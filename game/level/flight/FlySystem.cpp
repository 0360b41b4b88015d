/*
 * Carries a player over a ramp by trying the stages of the flight in order, each frame anew. No
 * stage is stored: it follows from the spline the walker is on and from how far the two timers of
 * FlyComp have run. From TakeOff until Fly gives false, StopSplineWalkerComp stays on the player
 * and FlightStep does the walking.
 */
#include "game/level/flight/FlySystem.h"

#include "game/level/carriers/Carriers.h"
#include "game/level/flight/FlightStep.h"
#include "game/level/shared/Constants.h"
#include "scene/binding/EntityExtensions.h"

namespace BroltGame::Systems {

void FlySystem::Update() {
    TakeOff();
    for (int i : *flyingFilter) {
        if (Fly(i)) continue;
        Entity player = flyingFilter->GetEntity(i);
        player.RemoveComponent<FlyComp>();
        player.RemoveComponent<StopSplineWalkerComp>();
    }
}

void FlySystem::TakeOff() {
    // Both timers start unused, which is how BlendOnto and the landing below recognise their first
    // frame.
    constexpr Timer Transition(FlightStep::FlyTransitionDuration);

    for (int i : *enteredJumpPointFilter) {
        Entity player = FindPlayer(enteredJumpPointFilter->Get2(i));
        if (player.IsNull()) continue;

        player.AddComponent<FlyComp>() = {Transition, Transition, EntityExtensions::GetTransform(player).Position(),
                                          enteredJumpPointFilter->Get1(i).midSpline};
        player.AddComponent<StopSplineWalkerComp>();
        Carriers::PlayJump(player.GetComponent<PlayerComp>().characterEntities);
        enteredJumpPointFilter->GetEntity(i).RemoveComponent<TriggerComp>();
    }
}

bool FlySystem::Fly(int row) {
    using Constants::PlayerFlyingSpeed, Constants::PlayerSpeed;

    FlyComp& flight = flyingFilter->Get1(row);
    const auto& ramp = *flight.midSpline;
    FlightStep step(*flyingFilter->Get2(row).transform, flyingFilter->Get3(row), flight.airPos);

    // Each stage falls through to the next once it is over: Follow fails at the end of its spline
    // or on another one, and BlendOnto fails when its timer has run out. Changing the order of
    // these lines would change the flight.
    if (step.Follow(ramp.startSpline)) return true;
    if (step.BlendOnto(ramp.midSpline, flight.startTimer, PlayerSpeed, PlayerFlyingSpeed)) return true;
    if (step.Follow(ramp.midSpline)) return true;

    // Must come before BlendOnto, which starts endTimer; that way the landing is played only once.
    if (flight.endTimer.TimePassed() == 0) Carriers::PlayLanding(flyingFilter->Get4(row).characterEntities);
    return step.BlendOnto(ramp.endSpline, flight.endTimer, PlayerFlyingSpeed, PlayerSpeed);
}

}  // namespace BroltGame::Systems
