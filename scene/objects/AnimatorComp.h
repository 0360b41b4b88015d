#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

using IKListener = std::function<void(int layer)>;

/// Sits beside an animator and passes each layer's inverse-kinematics pass on to its listeners, in order.
class IKListenerMono final : public Behaviour {
public:
    std::vector<IKListener> listeners;

    void OnAnimatorIK(int layer) override;
};

namespace Components {

struct AnimatorComp {
    Ref<Animator> animator;
    /// Null unless the wrapper's `listenIk` is set.
    Ref<IKListenerMono> ikListener;
};

}  // namespace Components

namespace SerializedComponents {

class AnimatorSerialized final : public SerializedComponent {
public:
    /// The first on or below the object, unless it is given.
    Ref<Animator> animator;
    bool listenIk = false;

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void AddComponent(Entity entity, World& world) override;
};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
