/*
 * Splits timelines by the space they run in, so that one shared routine can update both groups.
 */
#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/binding/TransformComp.h"
#include "scene/tween/TweenComp.h"

namespace Brolt::Tween {

/// Advances every timeline and writes its pose to the entity's object.
class TweenSystem final : public System {
public:
    void Update() override;

private:
    // `Update` dereferences both filters, so they must be filled before it runs.
    void Fields(Injector& fill) override { fill(tweenFilter, tweenLocalFilter); }

    static void UpdateTimelines(FilterBase& filter, bool isLocal);
    static void UpdateTween(Entity tweenEntity, TweenPose& pose);

    // Tells the two groups apart by `LocalTweenComp` alone, so at any moment an entity matches at
    // most one.
    Filter<TransformComp, TweenComp>::Exclude<LocalTweenComp>* tweenFilter = nullptr;
    Filter<TransformComp, TweenComp, LocalTweenComp>* tweenLocalFilter = nullptr;
};

}  // namespace Brolt::Tween
