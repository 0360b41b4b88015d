/*
 * Turns the pointer's raw input into a direction and an angle for each on-screen joystick. Awake
 * makes one entity per joystick found in the scene at that time; Update then runs UpdateKnob for
 * each pair of pointer and joystick. A press that Press accepts sets inputStarted, and Follow
 * moves the knob only while that is set, until Release clears it.
 */
#include "game/level/gestures/JoystickInputSystem.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace BroltGame::Systems {
namespace {

using JoystickType = JoystickMono::JoystickType;

/// A static joystick is always shown.
void ShowContainer(const JoystickInputComp& joystick, bool shown) {
    if (joystick.joystickType == JoystickType::Static) return;
    joystick.joystickMono->knobContainer->GetSceneObject().SetActive(shown);
}

void Press(JoystickInputComp& joystick, const RawInputComp& pointer) {
    const JoystickMono& mono = *joystick.joystickMono;
    const Vector2 finger(pointer.mouseScreenPos);
    if (joystick.joystickType == JoystickType::Static) {
        // A static joystick stays where it is, so only a press inside it counts; the other kinds
        // come to the finger.
        if (!Engine::UI::ContainsScreenPoint(*mono.knobContainer, finger)) return;
    } else {
        if (pointer.isOnUI) return;
        // Measured in the rectangle around the knob's container, because the container's local
        // position is set from it.
        const Vector2 place = JoystickInputSystem::ScreenToLocalInRectangle(*mono.knobContainerContainer, finger);
        mono.knobContainer->SetLocalPosition({place, 0});
        ShowContainer(joystick, true);
    }
    joystick.inputStarted = true;
    joystick.inputStartedThisFrame = true;
}

void Release(JoystickInputComp& joystick) {
    joystick.inputStarted = false;
    joystick.inputEndedThisFrame = true;
    joystick.inputAngle = 0;
    // Direction and angle go back to zero, so a reader that ignores inputStarted sees a joystick
    // at rest.
    joystick.inputDirection = {};
    joystick.joystickMono->knob->SetLocalPosition({});
    ShowContainer(joystick, false);
}

void Follow(JoystickInputComp& joystick, Vector2 finger) {
    RectTransform& container = *joystick.joystickMono->knobContainer;
    const float radius = container.GetRect().size.x / 2;
    const Vector2 reach = JoystickInputSystem::ScreenToLocalInRectangle(container, finger);
    // The knob stays within the radius. With a radius of 100 and the finger 150 to the right, the
    // offset is 100; a floating joystick then moves its container by the other 50, after the
    // finger.
    const Vector2 offset = Magnitude(reach) > radius ? Normalized(reach) * radius : reach;

    if (joystick.joystickType == JoystickType::DynamicAndFloating) {
        container.SetLocalPosition(container.LocalPosition() + Vector3(reach - offset, 0));
    }
    joystick.joystickMono->knob->SetLocalPosition({offset, 0});
    // The length runs from 0 at the centre to 1 at the rim. A container without width gives no
    // direction instead of a division by zero.
    joystick.inputDirection = radius > 0 ? offset / radius : Vector2{};
    // With x before y the angle is counted from straight up: 0 is up, 90 right and -90 left.
    joystick.inputAngle = std::atan2(offset.x, offset.y) * RadToDeg;
}

}  // namespace

void JoystickInputSystem::Awake() {
    joystickMonos = Scene::FindObjectsOfType<JoystickMono>();
    for (const Ref<JoystickMono>& mono : joystickMonos) {
        const Entity entity = world->NewEntity();
        entity.SetName("Joystick Input");
        // Hides each joystick until it is pressed, except the static ones, which ShowContainer
        // leaves alone.
        ShowContainer(entity.AddComponent<JoystickInputComp>() = {mono, mono->joystickType}, false);
    }
}

void JoystickInputSystem::Update() {
    for (int pointer : *rawInputFilter) {
        for (int i : *joystickInputFilter) UpdateKnob(joystickInputFilter->Get1(i), rawInputFilter->Get1(pointer));
    }
}

void JoystickInputSystem::UpdateKnob(JoystickInputComp& joystickInputComp, const RawInputComp& rawInputComp) {
    // The two flags last for one update only. Press comes before Release, so a tap that begins and
    // ends within one frame sets both flags and still leaves the joystick released; Follow is then
    // skipped.
    joystickInputComp.inputStartedThisFrame = false;
    joystickInputComp.inputEndedThisFrame = false;
    if (rawInputComp.isFingerDownThisFrame) Press(joystickInputComp, rawInputComp);
    if (rawInputComp.isFingerUpThisFrame) Release(joystickInputComp);
    if (joystickInputComp.inputStarted) Follow(joystickInputComp, Vector2(rawInputComp.mouseScreenPos));
}

Vector2 JoystickInputSystem::ScreenToLocalInRectangle(const RectTransform& rectTransform, Vector2 screenPos) {
    return Engine::UI::ScreenPointToLocalPoint(rectTransform, screenPos);
}

}  // namespace BroltGame::Systems
