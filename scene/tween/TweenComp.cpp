/*
 * Keeps an entity's timeline in order and moves its clock. `Join` sorts steps into the part of the
 * list that has not begun, `Advance` moves the index past those that are due and copies them to
 * the active list, and the system then runs them. `ForceComplete` skips the clock and plays out
 * the rest at once.
 */
#include "scene/tween/TweenComp.h"

#include <algorithm>

#include "scene/binding/EntityExtensions.h"

namespace Brolt::Tween {

void TweenComp::CustomCreate(TweenComp& comp) {
    constexpr int UsualSteps = 16;
    constexpr int UsualParallelSteps = 4;
    comp.tweensSortedByStartTime.reserve(UsualSteps);
    comp.activeTweens.reserve(UsualParallelSteps);
}

// Clearing drops this timeline's share in its steps; the vectors keep their storage for the next
// use.
void TweenComp::CustomReset(TweenComp& comp) {
    comp.tweensSortedByStartTime.clear();
    comp.activeTweens.clear();
    comp.time = 0;
    comp.totalTweenDuration = 0;
    comp.tweenStartIdx = 0;
}

bool TweenComp::IsRunning(Entity entity) { return entity.IsAlive() && entity.HasComponent<TweenComp>(); }

void TweenComp::ForceComplete(Entity entity) {
    // Taken out first: a completion may grow the pool, or force this timeline again.
    TweenComp& comp = entity.GetComponent<TweenComp>();
    std::vector<TweenPtr>& tweens = comp.tweensSortedByStartTime;
    const std::vector<TweenPtr> pending(tweens.begin() + comp.tweenStartIdx, tweens.end());
    // Cutting the list at the index leaves nothing pending, so a nested call cannot complete the
    // same steps again.
    tweens.resize(comp.tweenStartIdx);

    const bool isLocal = entity.HasComponent<LocalTweenComp>();
    TweenPose pose = TweenPose::Of(EntityExtensions::GetTransform(entity), isLocal);
    // Runs in start order on one pose, so where two steps write the same channel the later one
    // wins.
    for (const TweenPtr& tween : pending) {
        tween->Interpolate(pose, 1);
        tween->OnComplete(entity);
        if (!entity.IsAlive()) return;
    }

    // Written once, after the completions have run.
    pose.ApplyTo(EntityExtensions::GetTransform(entity), isLocal);
    entity.RemoveComponent<TweenComp>();
}

void TweenComp::Join(std::span<const TweenPtr> tweens, float duration) {
    std::vector<TweenPtr>& sorted = tweensSortedByStartTime;
    for (const TweenPtr& tween : tweens) {
        const auto startsLater = [&](const TweenPtr& other) { return other->startTime > tween->startTime; };
        // The search starts at the index, so steps already begun keep their places. With waiting
        // steps at 0, 1, 1 and 2, a new one at 1 goes in just before 2.
        sorted.insert(std::find_if(sorted.begin() + tweenStartIdx, sorted.end(), startsLater), tween);
        totalTweenDuration = std::max(totalTweenDuration, tween->endTime);
    }
    // Covers a wait at the end of a chain: a step ending at 1 followed by a wait of 0.5 gives 1.5.
    totalTweenDuration = std::max(totalTweenDuration, duration);
}

void TweenComp::Advance(float deltaTime) {
    time += deltaTime;
    // A long frame may begin several steps.
    while (tweenStartIdx < std::ssize(tweensSortedByStartTime) &&
           tweensSortedByStartTime[tweenStartIdx]->startTime <= time) {
        activeTweens.push_back(tweensSortedByStartTime[tweenStartIdx++]);
    }
}

bool TweenComp::IsFinished() const {
    // Steps that a completion has just joined get their turn even if their time is past.
    return time > totalTweenDuration && tweenStartIdx == std::ssize(tweensSortedByStartTime);
}

}  // namespace Brolt::Tween
