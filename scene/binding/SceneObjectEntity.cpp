/*
 * Creates and binds entities for scene objects that are new, copied, pooled or already there.
 * Every route ends in the member `CreateEntity`, which records the entity in the link, adds the
 * `TransformComp` and lets the wrappers add the rest. From then on the link holds the entity and
 * the `TransformComp` holds the link, so the loss of that component also settles what happens to
 * the object. `Unbind` cuts this tie first.
 */
#include "scene/binding/SceneObjectEntity.h"

#include <stdexcept>
#include <utility>

#include "ecs/World.h"
#include "engine/scene/Scene.h"
#include "scene/binding/PoolManager.h"
#include "scene/binding/SerializedComponent.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

Entity Bind(World& world, Entity entity, SceneObjectEntity& link) {
    link.CreateEntity(world, entity);
    return entity;
}

Entity ActivateAndBind(World& world, SceneObjectEntity& view) {
    const Entity entity = world.NewEntity();
    // The link receives its entity only after activation, so code that runs during `SetActive`
    // does not find it there yet.
    view.GetSceneObject().SetActive(true);
    return Bind(world, entity, view);
}

}  // namespace

SceneObjectEntity& SceneObjectEntity::Of(const SceneObject& sceneObject) {
    const Ref<SceneObjectEntity> link = sceneObject.GetComponent<SceneObjectEntity>();
    if (!link) throw std::invalid_argument(sceneObject.name + " has no SceneObjectEntity");
    return *link;
}

Entity SceneObjectEntity::FindEntity(const Component* part) {
    if (!part) return Entity::Null;
    // The search stops at the nearest link. If that one's entity is dead the result is Null, even
    // when a link further up has a living entity.
    const Ref<SceneObjectEntity> link = part->GetSceneObject().GetComponentInParent<SceneObjectEntity>();
    return link && link->entity.IsAlive() ? link->entity : Entity::Null;
}

void SceneObjectEntity::CreateEntity(World& world, Entity newEntity) {
    entity = newEntity;

    // Filled in before the wrappers run, because they add components too and may make a pool grow;
    // `comp` must not be used after that.
    TransformComp& comp = newEntity.AddComponent<TransformComp>();
    comp.transform = GetTransform();
    comp.sceneObjectEntity = this;

    for (const Ref<SerializedComponent>& wrapper : GetSceneObject().GetComponents<SerializedComponent>()) {
        if (wrapper->add) wrapper->AddComponent(newEntity, world);
    }
}

Entity SceneObjectEntity::CreateEntity(World& world) {
    return BindSceneObjectToEntity(world, Scene::CreateObject("Entity"));
}

Entity SceneObjectEntity::CreateEntity(World& world, const SceneObject& entityTemplate) {
    const Entity entity = world.NewEntity();
    CreateEntity(world, entity, entityTemplate);
    return entity;
}

Entity SceneObjectEntity::CreateEntity(World& world, const SceneObject& entityTemplate, Vector3 position,
                                       Quaternion rotation) {
    return CreateEntity(world, world.NewEntity(), entityTemplate, position, rotation);
}

void SceneObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& entityTemplate) {
    Bind(world, entity, Of(Scene::Instantiate(entityTemplate)));
}

Entity SceneObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& entityTemplate, Vector3 position,
                                       Quaternion rotation) {
    return Bind(world, entity, Of(Scene::Instantiate(entityTemplate, position, rotation)));
}

Entity SceneObjectEntity::CreateEntityPooled(World& world, const SceneObject& entityTemplate) {
    return ActivateAndBind(world, PoolManager::GetPool(entityTemplate).GetView());
}

Entity SceneObjectEntity::CreateEntityPooled(World& world, const SceneObject& entityTemplate, Vector3 position,
                                             Quaternion rotation) {
    SceneObjectEntity& view = PoolManager::GetPool(entityTemplate).GetView();
    // The view is still inactive here, so it is already in its new place when it is switched on.
    view.GetTransform().SetPositionAndRotation(position, rotation);
    return ActivateAndBind(world, view);
}

std::vector<Entity> SceneObjectEntity::CreateEntitiesRecursive(World& world, const SceneObject& entityTemplate) {
    const auto links = Scene::Instantiate(entityTemplate).GetComponentsInChildren<SceneObjectEntity>();
    std::vector<Entity> entities(links.size());
    CreateEntityRecursive(world, links, entities);
    return entities;
}

Entity SceneObjectEntity::CreateEntityRecursive(World& world, const SceneObject& entityTemplate) {
    const std::vector<Entity> entities = CreateEntitiesRecursive(world, entityTemplate);
    if (entities.empty()) throw std::invalid_argument("Nothing in " + entityTemplate.name + " has a SceneObjectEntity");
    // This is the root's entity if the root has a link, and otherwise that of the first linked
    // object below it. Unlike the other template variants, this one accepts a root without a link.
    return entities.front();
}

void SceneObjectEntity::CreateEntityRecursive(World& world, std::span<const Ref<SceneObjectEntity>> links,
                                              std::span<Entity> entities) {
    // Checked before any entity is made, so a mismatch leaves the world as it was.
    if (links.size() != entities.size()) throw std::invalid_argument("Binding needs one entity place for each link");

    // The two loops must stay apart: in a single one, `links[2]->entity` would not be set yet
    // while the wrappers of `links[0]` run.
    for (std::size_t i = 0; i < links.size(); ++i) links[i]->entity = entities[i] = world.NewEntity();
    for (std::size_t i = 0; i < links.size(); ++i) links[i]->CreateEntity(world, entities[i]);
}

Entity SceneObjectEntity::BindSceneObjectToEntity(World& world, SceneObject& sceneObject) {
    return Bind(world, world.NewEntity(), sceneObject.AddComponent<SceneObjectEntity>());
}

Entity SceneObjectEntityExtensions::BindToEntity(SceneObject& sceneObject, World& world) {
    return SceneObjectEntity::BindSceneObjectToEntity(world, sceneObject);
}

void SceneObjectEntityExtensions::Unbind(Entity entity) {
    // Taking the link out of the component makes its `CustomReset` return early when the entity is
    // destroyed below. Otherwise the object would be destroyed or go back to its pool.
    const Ref<SceneObjectEntity> link = std::exchange(entity.GetComponent<TransformComp>().sceneObjectEntity, nullptr);
    if (link) Scene::Destroy(*link);
    entity.Destroy();
}

}  // namespace Brolt::BroltEcsSceneIntegration
