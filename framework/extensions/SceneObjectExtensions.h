#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "framework/extensions/TransformExtensions.h"

namespace BroltLib::SceneObjectExtensions {

/// Throws std::invalid_argument unless it is a UI object.
RectTransform& BrxRectTransform(const SceneObject& sceneObject);

/// Those of the object itself and of its active descendants.
void BrxDisableChildButtons(SceneObject& sceneObject);

void BrxSetLayerApplyToChildren(SceneObject& sceneObject, int layer);

template <class T>
T& BrxAddComponentOnce(SceneObject& sceneObject) {
    const Ref<T> present = sceneObject.GetComponent<T>();
    return present ? *present : sceneObject.AddComponent<T>();
}

template <class T>
std::vector<Ref<T>> BrxGetComponentsInChildOnly(const SceneObject& sceneObject) {
    return TransformExtensions::BrxGetComponentsInChildOnly<T>(sceneObject.GetTransform());
}

/// At the end of the frame.
template <class T>
void RemoveComponent(SceneObject& sceneObject) {
    if (const Ref<T> behaviour = sceneObject.GetComponent<T>()) Scene::Destroy(*behaviour);
}

template <class T>
void RemoveComponentImmediate(SceneObject& sceneObject) {
    if (const Ref<T> behaviour = sceneObject.GetComponent<T>()) Scene::DestroyImmediate(*behaviour);
}

}  // namespace BroltLib::SceneObjectExtensions
