#pragma once

#include "ecs/Entity.h"
#include "engine/scene/Behaviour.h"

namespace Brolt::EcsSceneDebug {

/// Pins an entity to an object for a debugger to find, without binding the two.
class DebugEntityMono final : public Engine::Behaviour {
public:
    Ecs::Entity entity = Ecs::Entity::Null;
};

}  // namespace Brolt::EcsSceneDebug
