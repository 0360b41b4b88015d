/*
 * Runs the timelines frame by frame, those in world space first and then the local ones. For each
 * entity the object's pose is read, the active steps write over it, and the result goes back to
 * the object in one go.
 */
#include "scene/tween/TweenSystem.h"

#include "ecs/DTime.h"

namespace Brolt::Tween {

void TweenSystem::Update() {
    UpdateTimelines(*tweenFilter, false);
    UpdateTimelines(*tweenLocalFilter, true);
}

void TweenSystem::UpdateTimelines(FilterBase& filter, bool isLocal) {
    for (int i : filter) {
        const Entity entity = filter.GetEntity(i);
        if (!TweenComp::IsRunning(entity)) continue;  // ended by an earlier row's completion

        const Ref<Transform> transform = entity.GetComponent<TransformComp>().transform;
        if (!transform) {  // the object went with a parent
            entity.RemoveComponent<TweenComp>();
            continue;
        }

        TweenPose pose = TweenPose::Of(*transform, isLocal);
        UpdateTween(entity, pose);
        // Asked again because a completion may have destroyed the object. The pose is applied even
        // if the timeline has just ended, or its last values would be lost.
        if (transform) pose.ApplyTo(*transform, isLocal);
    }
}

void TweenSystem::UpdateTween(Entity tweenEntity, TweenPose& pose) {
    TweenComp* comp = &tweenEntity.GetComponent<TweenComp>();
    comp->Advance(DTime::deltaTime);

    for (int i = 0; i < std::ssize(comp->activeTweens);) {
        const TweenPtr tween = comp->activeTweens[i];
        if (comp->time < tween->endTime) {
            // An active step has begun and not ended, so the divisor is above 0: from 1 to 3, time
            // 1.5 gives 0.25.
            tween->Interpolate(pose, (comp->time - tween->startTime) / (tween->endTime - tween->startTime));
            ++i;
            continue;
        }

        // Removed before its completion runs; `i` then points at the next step.
        comp->activeTweens.erase(comp->activeTweens.begin() + i);
        tween->Interpolate(pose, 1);
        tween->OnComplete(tweenEntity);
        if (!TweenComp::IsRunning(tweenEntity)) return;
        comp = &tweenEntity.GetComponent<TweenComp>();  // the completion may have grown the pool
    }

    if (comp->IsFinished()) tweenEntity.RemoveComponent<TweenComp>();
}

}  // namespace Brolt::Tween
