#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/shell/Namespaces.h"

namespace BroltGame {

/// Lets an object be authored inside another and yet stay behind when that one moves.
class UnParentMono final : public Behaviour {
public:
    void Awake() override { GetTransform().SetParent(nullptr); }
};

}  // namespace BroltGame
