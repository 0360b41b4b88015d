#pragma once

#include "framework/containers/SceneObjectPool.h"

namespace BroltLib::DataStructures {

/// A SceneObjectPool that deals in the T behaviour of its copies.
template <class T>
class MonoPool {
public:
    MonoPool(Ref<SceneObject> original, Ref<Transform> container) : objects(original, container) {}

    Ref<T> GetView() { return objects.GetView()->template GetComponent<T>(); }
    void ReleaseView(Ref<T> view) { objects.ReleaseView(view->GetSceneObject()); }
    void ResetViews() { objects.ResetViews(); }

private:
    SceneObjectPool objects;
};

}  // namespace BroltLib::DataStructures
