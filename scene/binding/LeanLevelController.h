#pragma once

#include "ecs/SystemManager.h"
#include "engine/scene/Behaviour.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration {

/// Owns a world and its systems for as long as its object lives, and runs them from the engine's frame.
class LeanLevelController : public Behaviour {
public:
    World gameWorld;
    SystemManager systemManager{gameWorld};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    /// Offers the scene's shared objects with `systemManager.Inject`; runs after `AddSystems`.
    virtual void OnInject() = 0;
    /// The order of adding is the order of running.
    virtual void AddSystems() = 0;
};

}  // namespace Brolt::BroltEcsSceneIntegration
