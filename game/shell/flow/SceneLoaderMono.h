#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace Game::CustomSceneManager {

/// Carries out one scene switch behind the loading popup, and then destroys its own object.
class SceneLoaderMono final : public Behaviour {
public:
    std::string sceneName;

    void Awake() override;
    void Start() override;

private:
    Routine Switch();
};

}  // namespace Game::CustomSceneManager
