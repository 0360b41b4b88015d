#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Making, finding and destroying the objects of the running scene.
namespace Engine::Scene {

SceneObject& CreateObject(std::string name, Ref<Transform> parent = nullptr);
/// An object with a `RectTransform`.
SceneObject& CreateRectObject(std::string name, Ref<Transform> parent = nullptr);

/// Copies a template or a live object, with the references inside it turned to the copy. The copy has the original's
/// local pose. If it is active, its `Awake` and `OnEnable` callbacks run once all of it stands.
SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation);

// At the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Behaviour& behaviour);

// Handles test false at once; the memory stays until the frame ends, so a callback may destroy its own object.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Behaviour& behaviour);

/// The object's root survives scene loads.
void KeepAcrossLoads(SceneObject& object);

/// Do not change the hierarchy while walking this.
const std::vector<Transform*>& Roots();

/// The behaviours of active objects, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> found;
    for (const Transform* root : Roots()) {
        if (!root->GetSceneObject().ActiveSelf()) continue;
        const std::vector<Ref<T>> below = root->GetSceneObject().GetComponentsInChildren<T>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType() {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>();
    return found.empty() ? Ref<T>{} : found.front();
}

/// The first active object of that name, in hierarchy order.
Ref<SceneObject> Find(std::string_view name);

}  // namespace Engine::Scene
