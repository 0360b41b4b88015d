/*
 * Turns the raw pointer into a drag measured in inches. Awake makes the entity that holds the
 * drag, and Update refreshes the dots per inch before Follow divides by them.
 */
#include "game/level/movement/SlideInputSystem.h"

#include "ecs/DTime.h"
#include "ecs/World.h"
#include "engine/input/Screen.h"

namespace BroltGame::Systems {

float ScreenDpi() {
    constexpr float FallbackDpi = 128;
    return Screen::Dpi() > 0 ? Screen::Dpi() : FallbackDpi;
}

void SlideInputSystem::Awake() {
    Entity entity = world->NewEntity();
    entity.AddComponent<SlideInputComp>();
    entity.SetName("SlideInput");
}

void SlideInputSystem::Update() {
    dpi = ScreenDpi();  // each frame, because a window can be resized
    for (int i : *rawInputFilter) {
        for (int j : *slideInputFilter) Follow(rawInputFilter->Get1(i), slideInputFilter->Get1(j));
    }
}

void SlideInputSystem::Follow(const RawInputComp& pointer, SlideInputComp& slide) {
    const Vector2 position(pointer.mouseScreenPos);
    // Cleared before the early return, so that each flag lasts one frame.
    slide.isInputStartedThisFrame = false;
    slide.isInputEndedThisFrame = false;
    if (pointer.isFingerDownThisFrameNoUI()) {
        inputOldPos = position;
        // Resets the totals too; with the old position set just above, the first movement is zero.
        slide = {.isInputStarted = true, .isInputStartedThisFrame = true};
    }
    if (!slide.isInputStarted) return;

    // At 128 dots per inch, 64 pixels make 0.5 inch.
    slide.deltaMovement = (position - inputOldPos) / dpi;
    inputOldPos = position;
    slide.totalDeltaMovement += slide.deltaMovement;
    slide.inputDuration += DTime::deltaTime;
    slide.isInputEndedThisFrame = pointer.isFingerUpThisFrame;
    // Cleared last, so the movement in the frame of release still counts.
    slide.isInputStarted = !pointer.isFingerUpThisFrame;
}

}  // namespace BroltGame::Systems
