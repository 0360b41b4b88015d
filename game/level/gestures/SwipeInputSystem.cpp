/*
 * Turns finger drags into swipe entities. Update notes where a touch begins, then measures the
 * pointer against that point in each frame until the drag is long enough or the finger lifts.
 */
#include "game/level/gestures/SwipeInputSystem.h"

#include "game/level/movement/SlideInputSystem.h"

namespace BroltGame::Systems {
namespace {

// A tie goes to the vertical: a drag of (2, 2) gives Up.
Vector2i MainDirection(Vector2 drag) {
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x < 0 ? Vector2i::Left : Vector2i::Right;
    return drag.y < 0 ? Vector2i::Down : Vector2i::Up;
}

}  // namespace

void SwipeInputSystem::Update() {
    for (int i : *rawInputFilter) {
        const RawInputComp& pointer = rawInputFilter->Get1(i);
        if (pointer.isFingerDownThisFrameNoUI()) {
            inputStartPosScreen = Vector2(pointer.mouseScreenPos);
            isInputStarted = true;
        }
        if (isInputStarted) DetectSwipe(Vector2(pointer.mouseScreenPos));
        if (pointer.isFingerUpThisFrame) isInputStarted = false;
    }
}

void SwipeInputSystem::DetectSwipe(Vector2 finger) {
    // At 320 dots per inch the threshold of 0.16 is 51.2 pixels.
    const Vector2 inches = (finger - inputStartPosScreen) / ScreenDpi();
    if (std::max(std::abs(inches.x), std::abs(inches.y)) <= ThresholdInInch) return;

    isInputStarted = false;
    world->NewEntity().AddComponent<SwipeEventComp>().direction = MainDirection(inches);
}

}  // namespace BroltGame::Systems
