#pragma once

#include "game/level/flag/FakeFlagComp.h"

namespace BroltGame::FlagTrail {

/// Between two points of the trail at rest.
inline constexpr float PointStepLength = 0.5f;

/// Gives the trail as many points as the flag's length needs; new ones go straight on.
void ResizePositions(FakeFlagComp& flag);

// The three ways in which the trail can follow the flag's start.
void FollowRigidly(FakeFlagComp& flag);
void FollowAsSpring(FakeFlagComp& flag, float deltaTime);
void FollowAsRope(FakeFlagComp& flag);

}  // namespace BroltGame::FlagTrail
