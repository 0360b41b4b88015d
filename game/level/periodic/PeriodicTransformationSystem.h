#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/periodic/PeriodicRotate.h"
#include "game/level/periodic/PeriodicTranslate.h"
#include "scene/binding/TransformComp.h"
#include "scene/objects/RigidbodyComp.h"

namespace BroltPlugins::PeriodicMovement {

/// Slides and swings props back and forth. It leaves alone those that physics drives.
class PeriodicTransformationSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(translateFilter, rotationFilter); }

    Filter<TransformComp, PeriodicTranslateComp>::Exclude<RigidbodyComp>* translateFilter = nullptr;
    Filter<TransformComp, PeriodicRotateComp>::Exclude<RigidbodyComp>* rotationFilter = nullptr;
};

}  // namespace BroltPlugins::PeriodicMovement
