#pragma once

#include <vector>

#include "scene/binding/SceneObjectEntity.h"

namespace Brolt::BroltEcsSceneIntegration {

/// The inactive copies of one template, waiting to be bound again.
class SceneObjectEntityPool final : public Object {
public:
    SceneObjectEntityPool(const SceneObject& entityTemplate, Transform& container);

    /// The view released last, or else a new one; inactive either way.
    SceneObjectEntity& GetView();
    /// The view keeps its parent and its pose. One of another pool throws std::invalid_argument.
    void ReleaseView(SceneObjectEntity& view);

private:
    Ref<SceneObject> inactiveTemplate;
    Ref<Transform> container;
    std::vector<Ref<SceneObjectEntity>> availableViews;
};

}  // namespace Brolt::BroltEcsSceneIntegration
