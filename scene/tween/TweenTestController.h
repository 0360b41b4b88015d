#pragma once

#include "scene/binding/EasyLevelController.h"

namespace Brolt::Tween {

/// Runs the demo scene: it sends every bound object through a tour of the steps.
class TweenTestController final : public EasyLevelController {
private:
    class SetupSystem;

    void OnInject() override {}
    void AddSystems() override;
};

}  // namespace Brolt::Tween
