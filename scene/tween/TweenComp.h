#pragma once

#include <span>
#include <vector>

#include "scene/tween/Tween.h"

namespace Brolt::Tween {

/// An entity's running timeline: the entity has one for exactly as long as it animates.
struct TweenComp : IComponentCustomCreate<TweenComp>, IComponentCustomReset<TweenComp> {
    /// Steps that start together keep the order in which they were built.
    std::vector<TweenPtr> tweensSortedByStartTime;
    /// Begun and not ended, in the order in which they began.
    std::vector<TweenPtr> activeTweens;
    float time = 0;
    float totalTweenDuration = 0;
    /// The first step that has not begun.
    int tweenStartIdx = 0;

    static void CustomCreate(TweenComp& comp);
    static void CustomReset(TweenComp& comp);

    /// Whether the entity is alive and has a timeline. A completion may end either, so ask again after each.
    static bool IsRunning(Entity entity);

    /// Completes the steps that have not begun, drops those under way and removes the timeline.
    static void ForceComplete(Entity entity);

    /// Sorts steps in among those that have not begun. Their times count from the start of the timeline.
    void Join(std::span<const TweenPtr> tweens, float duration);
    /// Moves the clock on and begins the steps that are due.
    void Advance(float deltaTime);
    bool IsFinished() const;
};

/// The entity's timelines run relative to its parent. Once added it stays.
struct LocalTweenComp : IComponentIgnoreData {};

}  // namespace Brolt::Tween
