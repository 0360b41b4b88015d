/*
 * Shakes pieces of UI: the system keeps its buttons wobbling with pauses, while WobbleRefusal
 * plays one shake on demand.
 */
#include "game/level/collectibles/ClickableButtonEffectSystem.h"

#include "engine/scene/Transform.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/tween/TweenComp.h"
#include "scene/tween/TweenExtensions.h"

namespace BroltGame::Systems {

void ClickableButtonEffectSystem::Update() {
    constexpr float Pause = 0.3f;

    for (int i : *clickableButtonFilter) {
        const Entity button = clickableButtonFilter->GetEntity(i);
        // A button that still has a tween is left alone, so a running chain is not begun anew each
        // frame.
        if (!button.HasComponent<TweenComp>()) Wobble(button).Wait(Pause).Start();
    }
}

TweenFactory& Wobble(Entity entity) {
    constexpr float Duration = 0.4f;
    constexpr float Degrees = 10;
    constexpr int Swings = 3;
    return TweenExtensions::Tween(entity, true).RotateSwing(Duration, Quaternion::Euler(0, 0, Degrees), Swings);
}

void WobbleRefusal(Entity counter) {
    // The old tween goes first, then the tilt it may have left; otherwise the new swing would
    // start askew.
    TweenExtensions::TweenRemove(counter);
    EntityExtensions::GetTransform(counter).SetLocalRotation({});
    Wobble(counter).Start();
}

}  // namespace BroltGame::Systems
