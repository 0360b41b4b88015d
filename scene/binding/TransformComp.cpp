/*
 * Clears the component first, then hands the link to its owning pool or, without one, destroys the
 * whole object.
 */
#include "scene/binding/TransformComp.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "scene/binding/SceneObjectEntity.h"
#include "scene/binding/SceneObjectEntityPool.h"

namespace Brolt::BroltEcsSceneIntegration::Components {

void TransformComp::CustomReset(TransformComp& comp) {
    const Ref<SceneObjectEntity> link = std::exchange(comp, {}).sceneObjectEntity;
    // Null after `Unbind`, or if the object was destroyed before its entity.
    if (!link) return;

    if (link->owner) {
        link->owner->ReleaseView(*link);
    } else {
        Scene::Destroy(link->GetSceneObject());
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Components
