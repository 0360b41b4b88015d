#pragma once

#include "ecs/System.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration {

/// Binds every active object of the scene that has a link. It comes first, so that all others wake to a bound scene.
class LevelLoadingSystem final : public System {
public:
    void Awake() override;
};

}  // namespace Brolt::BroltEcsSceneIntegration
