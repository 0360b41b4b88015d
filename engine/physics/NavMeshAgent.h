#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Marks an object as one that navigation could steer. There is no navigation: it never moves anything.
class NavMeshAgent final : public Behaviour {};

}  // namespace Engine
