/*
 * Leads from an entity to its transform and on to the scene object, children or parent. Everything
 * starts from GetTransform, so an entity without a TransformComp fails there, whichever function
 * was called.
 */
#include "scene/binding/EntityExtensions.h"

#include "framework/extensions/SceneObjectExtensions.h"

namespace Brolt::BroltEcsSceneIntegration::EntityExtensions {

Transform& GetTransform(Entity entity) { return *entity.GetComponent<TransformComp>().transform; }

RectTransform& GetRectTransform(Entity entity) {
    return SceneObjectExtensions::BrxRectTransform(GetSceneObject(entity));
}

SceneObject& GetSceneObject(Entity entity) { return GetTransform(entity).GetSceneObject(); }

const std::vector<Transform*>& GetChildren(Entity entity) { return GetTransform(entity).Children(); }

Transform& GetFirstChildTransform(Entity entity) { return GetTransform(entity).GetChild(0); }

SceneObject& GetFirstChildSceneObject(Entity entity) { return GetFirstChildTransform(entity).GetSceneObject(); }

Ref<Transform> GetParentTransform(Entity entity) { return GetTransform(entity).Parent(); }

// A root has no parent, so the null reference is caught as it is dereferenced; use
// GetParentTransform to test for one.
SceneObject& GetParentSceneObject(Entity entity) { return GetParentTransform(entity)->GetSceneObject(); }

}  // namespace Brolt::BroltEcsSceneIntegration::EntityExtensions
