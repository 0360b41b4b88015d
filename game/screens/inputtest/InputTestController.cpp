/*
 * Shows live input on a few scene objects, using the same input systems as play. The controller
 * reads the scene references, copies them into a private system and wakes the system manager. On
 * each update that system reads the joystick, slide and swipe components and moves the markers or
 * changes the text.
 */
#include "game/screens/inputtest/InputTestController.h"

#include "game/level/gestures/JoystickInputSystem.h"
#include "game/level/gestures/SwipeInputSystem.h"
#include "game/level/movement/SlideInputSystem.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/input/RawInputSystem.h"

using namespace BroltGame;

namespace {

// Screen up becomes depth in the world: (3, 4) turns into (3, 0, 4).
Vector3 OnGround(Vector2 screenVector) { return {screenVector.x, 0, screenVector.y}; }

// Compares with the four unit directions exactly, so zero or a diagonal gives the last text.
const char* SwipeName(Vector2i direction) {
    if (direction == Vector2i::Left) return "Left";
    if (direction == Vector2i::Right) return "Right";
    if (direction == Vector2i::Up) return "Up";
    if (direction == Vector2i::Down) return "Down";
    return "No Swipe";
}

}  // namespace

class InputTestController::TestSystem final : public System {
public:
    Displays displays;

    void Update() override {
        for (int i : *joystickInputFilter) ShowJoystick(joystickInputFilter->Get1(i));
        for (int i : *slideInputFilter) ShowSlide(slideInputFilter->Get1(i));
        // Nothing clears the text, so a swipe's name stays until the next swipe event.
        for (int i : *swipeEventFilter) displays.swipeText->text = SwipeName(swipeEventFilter->Get1(i).direction);
    }

private:
    void Fields(Injector& fill) override { fill(joystickInputFilter, slideInputFilter, swipeEventFilter); }

    void ShowJoystick(const JoystickInputComp& joystick) const {
        if (joystick.inputStarted) {
            // The player is raised to the tip of the up axis while input lasts. On release it
            // returns to the origin but keeps its last rotation, as only the position is reset.
            displays.playerTransform->SetPositionAndRotation(Axis::Up, Quaternion::Euler(0, joystick.inputAngle, 0));
            displays.sensitivityIndicatorTransform->SetPosition(OnGround(joystick.inputDirection));
        } else {
            displays.playerTransform->SetPosition({});
            displays.sensitivityIndicatorTransform->SetPosition({});
        }
    }

    void ShowSlide(const SlideInputComp& slide) const {
        Transform& marker = *displays.slideTransform;
        // Movement is added up from frame to frame, and the marker stays where the slide ended,
        // unlike the joystick's indicator, which takes the direction as its position.
        if (slide.isInputStarted) marker.SetPosition(marker.Position() + OnGround(slide.deltaMovement));
    }

    Filter<JoystickInputComp>* joystickInputFilter = nullptr;
    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Filter<SwipeEventComp>* swipeEventFilter = nullptr;
};

void InputTestController::Fields(FieldVisitor& field) {
    field.Required("playerTransform", displays.playerTransform);
    field.Required("sensitivityIndicatorTransform", displays.sensitivityIndicatorTransform);
    field.Required("slideTransform", displays.slideTransform);
    field.Required("swipeText", displays.swipeText);
}

void InputTestController::Awake() {
    // The systems have to be in the manager before its Awake call, which is made only once.
    AddSystems();
    systemManager.Awake();
}

void InputTestController::AddSystems() {
    systemManager.AddSystem<LevelLoadingSystem>();
    systemManager.AddSystem<RawInputSystem>();
    systemManager.AddSystem<JoystickInputSystem>();
    systemManager.AddSystem<SwipeInputSystem>();
    systemManager.AddSystem<SlideInputSystem>();
    // The references are copied by value, so they must be filled in before this point; later
    // changes to the controller's own set do not reach the system.
    systemManager.AddSystem<TestSystem>().displays = displays;
}
