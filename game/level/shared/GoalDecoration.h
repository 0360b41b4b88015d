#pragma once

#include "ecs/World.h"
#include "engine/scene/Transform.h"
#include "game/shell/Namespaces.h"

/// What the goals of both endings do for show.
namespace BroltGame::GoalDecoration {

/// By one frame's worth, about its own z axis.
void TurnLight(Transform& light);
/// Sends the label up and out of the player's way.
void LaunchLabel(Transform& label, World& world);

}  // namespace BroltGame::GoalDecoration
