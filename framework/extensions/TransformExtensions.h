#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Namespaces.h"

namespace BroltLib::TransformExtensions {

/// Zeroes the *world* position, but the local rotation and scale.
void BrxReset(Transform& transform);
void BrxResetLocal(Transform& transform);

// Each lands on its target when that is within reach; a negative step moves away. Angles are in degrees.
void BrxMoveTowards(Transform& transform, Vector3 targetPos, float distance);
void BrxMoveTowardsLocal(Transform& transform, Vector3 targetPos, float distance);
void BrxRotateTowards(Transform& transform, Quaternion targetRotation, float angle);
void BrxRotateTowardsLocal(Transform& transform, Quaternion targetRotation, float angle);
void BrxScaleTowardLocal(Transform& transform, Vector3 targetScale, float amount);

// Each replaces the components that it names and keeps the others.
void BrxSetX(Transform& transform, float x);
void BrxSetY(Transform& transform, float y);
void BrxSetZ(Transform& transform, float z);
void BrxSetXY(Transform& transform, float x, float y);
void BrxSetXY(Transform& transform, Vector2 point);
void BrxSetXZ(Transform& transform, float x, float z);
void BrxSetYZ(Transform& transform, float y, float z);

void BrxSetLocalX(Transform& transform, float x);
void BrxSetLocalY(Transform& transform, float y);
void BrxSetLocalZ(Transform& transform, float z);
void BrxSetLocalXY(Transform& transform, float x, float y);
void BrxSetLocalXZ(Transform& transform, float x, float z);
void BrxSetLocalYZ(Transform& transform, float y, float z);

void BrxSetLocalScaleX(Transform& transform, float x);
void BrxSetLocalScaleY(Transform& transform, float y);
void BrxSetLocalScaleZ(Transform& transform, float z);
void BrxSetLocalScaleXY(Transform& transform, float x, float y);
void BrxSetLocalScaleXZ(Transform& transform, float x, float z);
void BrxSetLocalScaleYZ(Transform& transform, float y, float z);

/// The first descendant of that name, depth first.
Ref<Transform> BrxGetChildByName(const Transform& transform, std::string_view name);

void BrxActivateChildren(Transform& transform);
void BrxDeactivateChildren(Transform& transform);
void BrxDestroyChildrenImmediate(Transform& transform);

/// Visits every descendant, each before its own children. The action may change the hierarchy.
void BrxIterateHierarchyDepthFirst(Transform& transform, const std::function<void(SceneObject&)>& action);

/// The T behaviours of all descendants, breadth first.
template <class T>
std::vector<Ref<T>> BrxGetComponentsInChildOnly(const Transform& transform) {
    std::vector<Ref<T>> found;
    std::vector<Transform*> queue = transform.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& next = *queue[i];
        for (const Ref<T>& behaviour : next.GetSceneObject().GetComponents<T>()) found.push_back(behaviour);
        queue.insert(queue.end(), next.Children().begin(), next.Children().end());
    }
    return found;
}

}  // namespace BroltLib::TransformExtensions
