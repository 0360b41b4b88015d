#pragma once

#include <span>

#include "ecs/Entity.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Carriers {

/// Makes a character from the template where `old` stands, and destroys `old`. The new one keeps its own scale.
Entity Replace(World& world, Entity old, const SceneObject& characterTemplate);

// Each plays the state for the hand with which it holds the flag.
void PlayJump(std::span<const Entity> carriers);
void PlayLanding(std::span<const Entity> carriers);

}  // namespace BroltGame::Carriers
