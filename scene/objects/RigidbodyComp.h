/*
 * Links an entity to the rigidbody of its scene object. The wrapper declares no fields of its own:
 * it looks the body up at the moment the component is added.
 */
#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// Marks an entity that physics moves.
struct RigidbodyComp {
    Ref<Rigidbody> sceneRigidbody;
};

}  // namespace Components

namespace SerializedComponents {

class RigidBodySerialized final : public SerializedComponent {
public:
    void AddComponent(Entity entity, World&) override {
        entity.AddComponent<RigidbodyComp>().sceneRigidbody = GetSceneObject().GetComponent<Rigidbody>();
    }
};

}  // namespace SerializedComponents

}  // namespace Brolt::BroltEcsSceneIntegration
