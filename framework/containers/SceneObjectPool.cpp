/*
 * Lends out scene objects and takes them back by moving each between two lists, so that a new copy
 * is instantiated only when no free one is left.
 */
#include "framework/containers/SceneObjectPool.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Scene.h"

namespace BroltLib::DataStructures {

SceneObjectPool::SceneObjectPool(Ref<SceneObject> original, Ref<Transform> container)
    : original(original), container(container) {
    ReleaseView(GetView());
}

Ref<SceneObject> SceneObjectPool::GetView() {
    Ref<SceneObject> view;
    if (availableCubeViews.empty()) {
        view = Scene::Instantiate(*original, container);
    } else {
        view = availableCubeViews.back();
        availableCubeViews.pop_back();
    }
    unavailableCubeViews.push_back(view);
    view->SetActive(true);
    return view;
}

void SceneObjectPool::ReleaseView(Ref<SceneObject> view) {
    // Erasing comes first, so a view returned twice throws here and cannot enter the free list a
    // second time, from where it would be lent to two holders at once.
    if (std::erase(unavailableCubeViews, view) == 0)
        throw std::invalid_argument("The view is not on loan from this pool");
    view->SetActive(false);
    view->GetTransform().SetParent(container, false);
    availableCubeViews.push_back(view);
}

void SceneObjectPool::ResetViews() {
    for (const Ref<SceneObject>& view : std::exchange(unavailableCubeViews, {})) {
        view->SetActive(false);
        availableCubeViews.push_back(view);
    }
}

}  // namespace BroltLib::DataStructures
