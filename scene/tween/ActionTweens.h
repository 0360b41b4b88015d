#pragma once

#include <functional>
#include <utility>

#include "scene/binding/SceneObjectEntity.h"
#include "scene/tween/Tween.h"

// The steps that leave the pose alone and act when they end. Each use makes its own, as a step carries its times.

namespace Brolt::Tween {

class TweenCallback final : public Tween {
public:
    explicit TweenCallback(std::function<void(Entity)> onComplete) : onComplete(std::move(onComplete)) {}

    void OnComplete(Entity entity) const override {
        if (onComplete) onComplete(entity);
    }

private:
    std::function<void(Entity)> onComplete;
};

class DestroyEntityTween final : public Tween {
public:
    static TweenPtr DestroyEntity() { return std::make_shared<DestroyEntityTween>(); }

    void OnComplete(Entity entity) const override { entity.Destroy(); }
};

class UnbindEntityTween final : public Tween {
public:
    static TweenPtr Unbind() { return std::make_shared<UnbindEntityTween>(); }

    void OnComplete(Entity entity) const override { SceneObjectEntityExtensions::Unbind(entity); }
};

}  // namespace Brolt::Tween
