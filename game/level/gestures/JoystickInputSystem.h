#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/gestures/JoystickMono.h"
#include "scene/input/RawInputComp.h"

namespace BroltGame::Components {

struct JoystickInputComp {
    Ref<JoystickMono> joystickMono;
    JoystickMono::JoystickType joystickType = JoystickMono::JoystickType::Static;
    bool inputStarted = false;
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false;
    float inputAngle = 0;    ///< Degrees clockwise from screen-up; negative to the left.
    Vector2 inputDirection;  ///< Of length 1 with the knob at the rim.
};

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

/// Works the scene's on-screen joysticks.
class JoystickInputSystem final : public System {
public:
    void Awake() override;
    void Update() override;

    static void UpdateKnob(JoystickInputComp& joystickInputComp, const RawInputComp& rawInputComp);
    static Vector2 ScreenToLocalInRectangle(const RectTransform& rectTransform, Vector2 screenPos);

private:
    void Fields(Injector& fill) override { fill(rawInputFilter, joystickInputFilter); }

    Filter<RawInputComp>* rawInputFilter = nullptr;
    Filter<JoystickInputComp>* joystickInputFilter = nullptr;
    std::vector<Ref<JoystickMono>> joystickMonos;
};

}  // namespace BroltGame::Systems
