#pragma once

#include "ecs/System.h"
#include "game/level/track/SplineData.h"

namespace BroltGame::Systems {

/// Gives each road as many segments as its length needs.
class RoadFixSystem final : public System {
public:
    static constexpr float SegmentLength = 20;

    void Awake() override;

private:
    void Fields(Injector& fill) override { fill(splineData); }

    SplineData* splineData = nullptr;
};

}  // namespace BroltGame::Systems
