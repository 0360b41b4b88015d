#pragma once

#include <vector>

#include "ecs/Entity.h"
#include "engine/scene/SceneObject.h"
#include "scene/binding/TransformComp.h"

/// From a bound entity to its scene object. Each throws if the entity is not bound, or what it asks for is not there.
namespace Brolt::BroltEcsSceneIntegration::EntityExtensions {

Transform& GetTransform(Entity entity);
RectTransform& GetRectTransform(Entity entity);
SceneObject& GetSceneObject(Entity entity);

/// Do not change the hierarchy while walking this.
const std::vector<Transform*>& GetChildren(Entity entity);
Transform& GetFirstChildTransform(Entity entity);
SceneObject& GetFirstChildSceneObject(Entity entity);

/// Null for a root of the scene.
Ref<Transform> GetParentTransform(Entity entity);
SceneObject& GetParentSceneObject(Entity entity);

}  // namespace Brolt::BroltEcsSceneIntegration::EntityExtensions
