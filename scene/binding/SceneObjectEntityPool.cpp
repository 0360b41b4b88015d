/*
 * Keeps released views on a stack, and a switched-off copy of the template from which a new view
 * is made when the stack holds none that still exists.
 */
#include "scene/binding/SceneObjectEntityPool.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace Brolt::BroltEcsSceneIntegration {

SceneObjectEntityPool::SceneObjectEntityPool(const SceneObject& entityTemplate, Transform& container)
    : inactiveTemplate(Scene::Instantiate(entityTemplate, container)), container(container) {
    // New views are copied from this object and so start inactive; the caller's own template is
    // left as it is.
    inactiveTemplate->SetActive(false);
}

SceneObjectEntity& SceneObjectEntityPool::GetView() {
    while (!availableViews.empty()) {
        const Ref<SceneObjectEntity> view = availableViews.back();
        availableViews.pop_back();
        if (view) return *view;  // a view that was given another parent may have gone with it
    }

    SceneObjectEntity& view = SceneObjectEntity::Of(Scene::Instantiate(*inactiveTemplate, container));
    // `TransformComp::CustomReset` reads this owner to send the view back here instead of
    // destroying it.
    view.owner = this;
    return view;
}

void SceneObjectEntityPool::ReleaseView(SceneObjectEntity& view) {
    if (view.owner.Get() != this) throw std::invalid_argument(view.GetSceneObject().name + " is not of this pool");

    view.entity = Entity::Null;
    view.GetSceneObject().SetActive(false);
    availableViews.emplace_back(view);
}

}  // namespace Brolt::BroltEcsSceneIntegration
