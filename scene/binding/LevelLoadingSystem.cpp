/*
 * Gives the links found in the scene their entities in one batch, so wrappers can refer to one
 * another's entities whatever their order.
 */
#include "scene/binding/LevelLoadingSystem.h"

#include "engine/scene/Scene.h"
#include "scene/binding/SceneObjectEntity.h"

namespace Brolt::BroltEcsSceneIntegration {

void LevelLoadingSystem::Awake() {
    const std::vector<Ref<SceneObjectEntity>> links = Scene::FindObjectsOfType<SceneObjectEntity>();
    std::vector<Entity> entities(links.size());
    SceneObjectEntity::CreateEntityRecursive(*world, links, entities);
}

}  // namespace Brolt::BroltEcsSceneIntegration
