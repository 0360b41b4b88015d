#pragma once

#include "ecs/Entity.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Components {

/// Replaces steering by a glide to a lane, until its timer is done.
struct InputLockComp {
    /// How long a station takes to draw the player in.
    static constexpr float InputLockDuration = 0.25f;

    float lockX = 0;
    Timer timer;

    /// Starts a glide, in place of any that is under way.
    static void Lock(Entity player, float lane, float duration = InputLockDuration) {
        player.AddComponent<InputLockComp>() = {lane, Timer(duration)};
    }
};

}  // namespace BroltGame::Components
