/*
 * Gives entities and scene objects a short way into the builder, and a way to end a timeline early
 * by completing it or by just removing it.
 */
#include "scene/tween/TweenExtensions.h"

#include "scene/binding/SceneObjectEntity.h"

namespace Brolt::Tween::TweenExtensions {

TweenFactory& Tween(Entity entity, bool isLocal) { return TweenFactory::CreateFactory(entity, isLocal); }

TweenFactory& Tween(SceneObject& sceneObject, World& world, bool isLocal) {
    return Tween(SceneObjectEntityExtensions::BindToEntity(sceneObject, world), isLocal);
}

void TweenRemove(Entity entity, bool forceComplete) {
    // Makes a call on a dead or idle entity do nothing.
    if (!TweenComp::IsRunning(entity)) return;

    if (forceComplete) {
        TweenComp::ForceComplete(entity);
    } else {
        entity.RemoveComponent<TweenComp>();
    }
}

}  // namespace Brolt::Tween::TweenExtensions
