/*
 * Creates the pointer's entity on waking and replaces its whole component in each update, so no
 * flag carries over from the frame before.
 */
#include "scene/input/RawInputSystem.h"

#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace Brolt::Systems {

void RawInputSystem::Awake() {
    const Entity entity = world->NewEntity();
    entity.AddComponent<RawInputComp>();
    entity.SetName("RawInput");
}

void RawInputSystem::Update() {
    for (int i : *rawInputFilter) {
        // In the frame of release `isFingerDown` is already false, even if the pointer still
        // counts as held.
        rawInputFilter->Get1(i) = {.isFingerDown = Input::PointerHeld() && !Input::PointerUp(),
                                   .isFingerDownThisFrame = Input::PointerDown(),
                                   .isFingerUpThisFrame = Input::PointerUp(),
                                   .isOnUI = CheckOnUI(),
                                   .mouseScreenPos = {Input::PointerPosition(), 0}};
    }
}

bool RawInputSystem::IsOnUI(int fingerId) {
    // Finger 1 or above gives false without asking the UI.
    return (fingerId == Mouse || fingerId == FirstFinger) && UI::IsPointerOverUI();
}

bool RawInputSystem::CheckOnUI() { return IsOnUI(Platform::IsMobile() ? FirstFinger : Mouse); }

}  // namespace Brolt::Systems
