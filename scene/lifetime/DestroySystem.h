#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/math/Geometry.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/binding/TransformComp.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

struct DestroyLaterComp {
    float lifeTime = 0;  // seconds

    void Fields(FieldVisitor& field) { field("lifeTime", lifeTime); }
};

struct DestroyOutOfScreenComp {
    /// The full size of an axis-aligned box around the object's position; its rotation and scale do not count.
    Vector3 boundSize;

    void Fields(FieldVisitor& field) { field("boundSize", boundSize); }
};

}  // namespace Components

namespace SerializedComponents {

class DestroyLaterSerialized final : public SerializedValue<DestroyLaterComp> {};
class DestroyOutOfScreenSerialized final : public SerializedValue<DestroyOutOfScreenComp> {};

}  // namespace SerializedComponents

namespace Systems {

/// Destroys the entities that have left the main camera's view, and those whose time it finds run out.
class DestroySystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(destroyLaterFilter, destroyOutOfScreenFilter); }

    void DestroyOutOfScreen();
    void DestroyExpired();

    Filter<DestroyLaterComp>* destroyLaterFilter = nullptr;
    Filter<TransformComp, DestroyOutOfScreenComp>* destroyOutOfScreenFilter = nullptr;
};

}  // namespace Systems

}  // namespace Brolt::BroltEcsSceneIntegration
