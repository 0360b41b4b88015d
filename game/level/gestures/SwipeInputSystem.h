#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "framework/containers/Vector2i.h"
#include "game/shell/Namespaces.h"
#include "scene/input/RawInputComp.h"

namespace BroltGame::Components {

/// One for each swipe so far: nothing removes them.
struct SwipeEventComp {
    Vector2i direction;
};

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

/// Makes a swipe event as soon as a finger has gone far enough, and no more until the next touch.
class SwipeInputSystem final : public System {
public:
    static constexpr float ThresholdInInch = 0.16f;

    void Update() override;

private:
    void Fields(Injector& fill) override { fill(rawInputFilter); }

    void DetectSwipe(Vector2 finger);

    Filter<RawInputComp>* rawInputFilter = nullptr;
    Vector2 inputStartPosScreen;
    bool isInputStarted = false;
};

}  // namespace BroltGame::Systems
