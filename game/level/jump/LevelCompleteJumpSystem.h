#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/jump/JumpGoalComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Components {

/// On the player from the goal on.
struct LevelCompleteJumpComp {
    float jumpDelay = 0;
    bool jumped = false;
    float forwardSpeed = 0;
    float verticalSpeed = 0;
    Vector3 forwardDirection;
    std::vector<Entity> characterEntities;
    bool passTheEdge = false;
    /// The flag hangs at its full length.
    bool groundHit = false;
};

}  // namespace BroltGame::Components

namespace BroltGame::LevelEndComparisonSystem {

/// Sent in every frame in which the flag hangs at rest from the edge.
struct JumpEndEventComp : IComponentIgnoreData {};

}  // namespace BroltGame::LevelEndComparisonSystem

namespace BroltGame::Systems {

/// Throws the player off the edge, to swing back and hang from it by the flag.
class LevelCompleteJumpSystem final : public System {
public:
    static constexpr float Gravity = 18;
    static constexpr float ForwardDeceleration = 8;

    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(jumpFilter, jumpGoalFilter); }
    void Step(int row);
    /// Keeps a position between the edge and the flag's reach. True when it is at the edge, or has not left it yet.
    bool Confine(Vector3& position, LevelCompleteJumpComp& jump, float flagLength) const;
    void RaiseTrail(FakeFlagComp& flag, const LevelCompleteJumpComp& jump) const;
    Plane PlaneBeyondEdge(const LevelCompleteJumpComp& jump, float distance) const;

    Filter<FakeFlagComp, TransformComp, LevelCompleteJumpComp, WaveEffectParamComp, CanvasComp>* jumpFilter = nullptr;
    Filter<JumpGoalComp, TransformComp>* jumpGoalFilter = nullptr;
    Vector3 edgePos;
};

}  // namespace BroltGame::Systems
