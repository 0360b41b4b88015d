#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "scene/binding/TransformComp.h"

namespace Brolt::BroltEcsSceneIntegration {

namespace Components {

/// Holds an entity at an offset in another's space, without touching the hierarchy.
struct ParentComp {
    Entity parentEntity;
    Vector3 localPosition;
    Quaternion localRotation;
};

/// The same for a parent that is no entity.
struct ParentTransformComp {
    Ref<Transform> parentTransform;
    Vector3 localPosition;
    Quaternion localRotation;
};

/// Follows the parent's position only.
struct ParentNoRotationSyncComp : IComponentIgnoreData {};

namespace ParentUtils {

/// The offsets that hold the child where it is now.
void CalculateLocal(const Transform& parent, const Transform& child, Vector3& localPos, Quaternion& localRotation);

}  // namespace ParentUtils

}  // namespace Components

namespace Systems {

/// Moves children with their parents, and destroys those whose parent or own object is gone.
class ParentSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override {
        fill(parentFilter, parentTransformFilter, parentNoRotFilter, parentTransformNoRotFilter);
    }

    Filter<ParentComp, TransformComp>::Exclude<ParentNoRotationSyncComp>* parentFilter = nullptr;
    Filter<ParentTransformComp, TransformComp>::Exclude<ParentNoRotationSyncComp>* parentTransformFilter = nullptr;
    Filter<ParentComp, TransformComp, ParentNoRotationSyncComp>* parentNoRotFilter = nullptr;
    Filter<ParentTransformComp, TransformComp, ParentNoRotationSyncComp>* parentTransformNoRotFilter = nullptr;
};

}  // namespace Systems

}  // namespace Brolt::BroltEcsSceneIntegration
