#pragma once

#include <span>
#include <vector>

#include "ecs/Entity.h"
#include "engine/scene/SceneObject.h"
#include "scene/binding/TransformComp.h"

namespace Brolt::BroltEcsSceneIntegration {

class SceneObjectEntityPool;

/// Ties its object to one entity. Binding gives the entity a `TransformComp` and what the object's wrappers add, so it
/// may grow the pool of any component type.
///
/// A template without a link on its root throws std::invalid_argument.
class SceneObjectEntity final : public Behaviour {
public:
    /// Null until it is bound, and while a pooled view waits.
    Entity entity = Entity::Null;
    /// Null for an object that is not pooled.
    Ref<SceneObjectEntityPool> owner;

    /// The link on the object itself; throws std::invalid_argument if it has none.
    static SceneObjectEntity& Of(const SceneObject& sceneObject);

    /// The entity behind a collider, or any other component: that of the nearest link on its object or above it.
    /// Null when there is none, when the entity is destroyed, and for a null pointer, so `FindEntity(ref.Get())` is
    /// safe.
    static Entity FindEntity(const Component* part);

    /// Binds this link.
    void CreateEntity(World& world, Entity newEntity);

    /// On a new, empty object.
    static Entity CreateEntity(World& world);

    // On a copy of the template. Only the link on its root is bound.
    static Entity CreateEntity(World& world, const SceneObject& entityTemplate);
    static Entity CreateEntity(World& world, const SceneObject& entityTemplate, Vector3 position, Quaternion rotation);
    static void CreateEntity(World& world, Entity entity, const SceneObject& entityTemplate);
    static Entity CreateEntity(World& world, Entity entity, const SceneObject& entityTemplate, Vector3 position,
                               Quaternion rotation);

    // On a view from the template's pool, which keeps whatever its last holder changed, its pose included.
    static Entity CreateEntityPooled(World& world, const SceneObject& entityTemplate);
    static Entity CreateEntityPooled(World& world, const SceneObject& entityTemplate, Vector3 position,
                                     Quaternion rotation);

    /// Binds the link of every active object in a copy of the template: root first, depth first.
    static std::vector<Entity> CreateEntitiesRecursive(World& world, const SceneObject& entityTemplate);
    /// The same; gives the first entity.
    static Entity CreateEntityRecursive(World& world, const SceneObject& entityTemplate);
    /// Every link has its entity before the first is bound, so a wrapper may name the entity of any of them.
    static void CreateEntityRecursive(World& world, std::span<const Ref<SceneObjectEntity>> links,
                                      std::span<Entity> entities);

    /// Gives an existing object a new link.
    static Entity BindSceneObjectToEntity(World& world, SceneObject& sceneObject);
};

namespace SceneObjectEntityExtensions {

Entity BindToEntity(SceneObject& sceneObject, World& world);
/// Destroys the entity and its link; the object stays.
void Unbind(Entity entity);

}  // namespace SceneObjectEntityExtensions
}  // namespace Brolt::BroltEcsSceneIntegration
