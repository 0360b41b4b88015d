#pragma once

#include "ecs/SystemManager.h"
#include "engine/ui/Text.h"
#include "game/shell/Namespaces.h"

/// Runs the input test scene, whose markers show the joystick and the slides, and whose text names the last swipe.
///
/// Unlike the controllers of play it runs only the update pass, and leaves the framework's clock alone.
class InputTestController final : public Engine::Behaviour {
public:
    Brolt::Ecs::World gameWorld;
    Brolt::Ecs::SystemManager systemManager{gameWorld};

    void Fields(Engine::FieldVisitor& field) override;
    void Awake() override;
    void Update() override { systemManager.Update(); }

private:
    class TestSystem;

    struct Displays {
        Engine::Ref<Engine::Transform> playerTransform;
        Engine::Ref<Engine::Transform> sensitivityIndicatorTransform;
        Engine::Ref<Engine::Transform> slideTransform;
        Engine::Ref<Engine::Text> swipeText;
    };

    void AddSystems();

    Displays displays;
};
