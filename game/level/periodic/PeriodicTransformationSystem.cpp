/*
 * Moves the props by their timers: the time goes out and back, the easing shapes it, and the
 * result sets the local pose. Poses are worked out afresh from the stored start, not added to the
 * last one, so errors do not build up.
 */
#include "game/level/periodic/PeriodicTransformationSystem.h"

#include "ecs/DTime.h"

namespace BroltPlugins::PeriodicMovement {

void PeriodicTransformationSystem::Update() {
    for (int i : *translateFilter) {
        PeriodicTranslateComp& slide = translateFilter->Get2(i);
        const float eased = slide.easingFunction(slide.timer.NormalizedTimePingPong());
        translateFilter->Get1(i).transform->SetLocalPosition(Lerp(slide.startPos, slide.endPos, eased));
        // Advanced after the pose is set, so the first frame shows the timer's starting time.
        slide.timer.UpdateLooped(DTime::deltaTime);
    }

    for (int i : *rotationFilter) {
        PeriodicRotateComp& swing = rotationFilter->Get2(i);
        const float eased = swing.easingFunction(swing.timer.NormalizedTimePingPong());  // a swing may overshoot
        // The swing stands on the left, which turns it about the parent's axes.
        rotationFilter->Get1(i).transform->SetLocalRotation(Quaternion::Euler(swing.deltaRotation * eased) *
                                                            swing.startRotation);
        swing.timer.UpdateLooped(DTime::deltaTime);
    }
}

}  // namespace BroltPlugins::PeriodicMovement
