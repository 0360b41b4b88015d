/*
 * Makes a pool the first time a template is asked for and returns the same one afterwards. Each
 * pool gets a container object of its own, under which its views are created.
 */
#include "scene/binding/PoolManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/extensions/TransformExtensions.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

SceneObject& CreateCanvas(const std::string& name) {
    SceneObject& object = Scene::CreateRectObject(name);
    object.AddComponent<Canvas>().renderMode = RenderMode::Overlay;

    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1920, 1080};
    scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5f;
    return object;
}

}  // namespace

SceneObjectEntityPool& PoolManager::GetPool(const SceneObject& entityTemplate) {
    // An id not seen before gets a null entry here, and holding it by reference lets the new pool
    // be stored without a second lookup.
    std::unique_ptr<SceneObjectEntityPool>& pool = Instance()->poolMap[entityTemplate.InstanceId()];
    if (!pool) pool = CreatePool(entityTemplate);
    return *pool;
}

std::unique_ptr<SceneObjectEntityPool> PoolManager::CreatePool(const SceneObject& entityTemplate) {
    const std::string name = "POOL - " + entityTemplate.name;
    // A template with a rect transform needs a canvas as its container; any other gets a plain
    // object.
    SceneObject& container = entityTemplate.GetTransform().AsRect() ? CreateCanvas(name) : Scene::CreateObject(name);
    TransformExtensions::BrxReset(container.GetTransform());
    return std::make_unique<SceneObjectEntityPool>(entityTemplate, container.GetTransform());
}

}  // namespace Brolt::BroltEcsSceneIntegration
