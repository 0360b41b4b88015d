/*
 * Turns a route into pointer drags: an update finds how far the runner has come, picks the lane
 * due there, and shifts the finger by the remaining gap.
 */
#include "tools/playtest/Steering.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/level/movement/InputSystem.h"
#include "game/level/shared/Constants.h"

namespace Playtest {

using namespace BroltGame;

Steering::Steering(Route route) : route(std::move(route)), finger(Screen::Size() / 2.0f) {
    InputQueue::PressPointer(finger);
}

Steering::~Steering() { InputQueue::ReleasePointer(); }

void Steering::Update(const LevelView& level) {
    constexpr float NearEnough = 0.01f;

    const float progress = Progress(level);
    // Moves must be sorted by distance. At progress 63, moves at 60 and 62 are both used up, and
    // the later lane stands.
    for (; nextMove < route.moves.size() && route.moves[nextMove].at <= progress; ++nextMove) {
        wantedLane = std::clamp(route.moves[nextMove].lane, -Constants::MaxLane, Constants::MaxLane);
    }
    if (!wantedLane || !level.CanSteer()) return;

    // Once there, the finger rests: like a player, it does not fight a gate or the aim assist.
    const float gap = *wantedLane - level.SteeringTarget();
    if (std::abs(gap) < NearEnough) return wantedLane.reset();

    finger.x += gap / InputSystem::InputSensitivity * Screen::Dpi();
    InputQueue::MovePointer(finger);
}

float Steering::Progress(const LevelView& level) {
    // A smaller distance means a new leg: after 200, a reading of 5 gives 205.
    if (level.Distance() < distanceOnLeg) legStart += distanceOnLeg;
    distanceOnLeg = level.Distance();
    return legStart + distanceOnLeg;
}

}  // namespace Playtest
