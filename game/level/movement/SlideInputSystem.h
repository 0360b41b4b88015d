#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/shell/Namespaces.h"
#include "scene/input/RawInputComp.h"

namespace BroltGame::Components {

/// The drag that is under way, in inches of screen.
struct SlideInputComp {
    /// In this frame; it keeps its last value after the drag.
    Vector2 deltaMovement;
    bool isInputStarted = false;
    bool isInputStartedThisFrame = false;
    bool isInputEndedThisFrame = false;
    Vector2 totalDeltaMovement;
    float inputDuration = 0;
};

}  // namespace BroltGame::Components

namespace BroltGame::Systems {

/// The screen's dots per inch, or a guess where it reports none.
float ScreenDpi();

/// Follows a drag that begins off the UI, wherever it then goes.
class SlideInputSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(rawInputFilter, slideInputFilter); }
    void Follow(const RawInputComp& pointer, SlideInputComp& slide);

    Filter<RawInputComp>* rawInputFilter = nullptr;
    Filter<SlideInputComp>* slideInputFilter = nullptr;
    Vector2 inputOldPos;
    float dpi = 0;
};

}  // namespace BroltGame::Systems
