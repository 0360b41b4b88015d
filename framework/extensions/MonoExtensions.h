#pragma once

#include "framework/extensions/SceneObjectExtensions.h"

namespace BroltLib::MonoExtensions {

inline RectTransform& BrxRectTransform(const Behaviour& behaviour) {
    return SceneObjectExtensions::BrxRectTransform(behaviour.GetSceneObject());
}

/// Removes the T of the behaviour's object at the end of the frame.
template <class T>
void RemoveComponent(const Behaviour& behaviour) {
    SceneObjectExtensions::RemoveComponent<T>(behaviour.GetSceneObject());
}

}  // namespace BroltLib::MonoExtensions
