#pragma once

#include <functional>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

struct CallLaterComp {
    float timer = 0;  // seconds
    std::function<void(Entity)> action;
};

}  // namespace Components

namespace Systems {

/// Runs each action once, on the first update that finds its timer run out.
class CallLaterSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(callLaterFilter); }

    Filter<CallLaterComp>* callLaterFilter = nullptr;
};

}  // namespace Systems

}  // namespace Brolt::BroltEcsSceneIntegration
