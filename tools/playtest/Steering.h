#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "tools/playtest/LevelView.h"
#include "tools/playtest/Route.h"

namespace Playtest {

/// A finger that is down for as long as this lives, and follows a route.
class Steering {
public:
    explicit Steering(Route route);
    Steering(const Steering&) = delete;
    Steering& operator=(const Steering&) = delete;
    ~Steering();

    /// Posts the finger's move for the next frame.
    void Update(const LevelView& level);

private:
    /// From the start of the first road, counting on over each ramp's flight and landing road.
    float Progress(const LevelView& level);

    Route route;
    std::size_t nextMove = 0;
    float legStart = 0;
    float distanceOnLeg = 0;
    std::optional<float> wantedLane;
    Engine::Vector2 finger;
};

}  // namespace Playtest
