#pragma once

#include "engine/scene/Behaviour.h"

/// The boot scene's behaviour: starts the services and opens the level that the player has reached.
class Preload final : public Engine::Behaviour {
public:
    void Start() override;
};
