#pragma once

#include "ecs/Component.h"
#include "engine/scene/Transform.h"
#include "scene/Namespaces.h"

namespace Brolt::BroltEcsSceneIntegration {

class SceneObjectEntity;

namespace Components {

/// Every bound entity has one. Losing it destroys the scene object, or returns a pooled one to its pool.
struct TransformComp : IComponentCustomReset<TransformComp> {
    Ref<Transform> transform;
    Ref<SceneObjectEntity> sceneObjectEntity;

    static void CustomReset(TransformComp& comp);
};

}  // namespace Components
}  // namespace Brolt::BroltEcsSceneIntegration
