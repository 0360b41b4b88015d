/*
 * Ends entities in two passes over separate filters: first those outside the main camera's
 * frustum, then those with no lifetime left.
 */
#include "scene/lifetime/DestroySystem.h"

#include "ecs/DTime.h"
#include "engine/render/Camera.h"

namespace Brolt::BroltEcsSceneIntegration::Systems {

void DestroySystem::Update() {
    DestroyOutOfScreen();
    DestroyExpired();
}

void DestroySystem::DestroyOutOfScreen() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera nothing counts as out of view, so this pass destroys nothing.
    if (!camera || destroyOutOfScreenFilter->IsEmpty()) return;

    const Frustum frustumPlaneBuffer = camera->FrustumPlanes();
    for (int i : *destroyOutOfScreenFilter) {
        const Ref<Transform> transform = destroyOutOfScreenFilter->Get1(i).transform;  // null if it went with a parent
        const Vector3 size = destroyOutOfScreenFilter->Get2(i).boundSize;
        const bool inView = transform && Intersects(frustumPlaneBuffer, Bounds{transform->Position(), size});
        if (!inView) destroyOutOfScreenFilter->GetEntity(i).Destroy();
    }
}

void DestroySystem::DestroyExpired() {
    for (int i : *destroyLaterFilter) {
        float& lifeTime = destroyLaterFilter->Get1(i).lifeTime;
        // Tested before the subtraction: a lifetime of 0 ends on the first update, and one that
        // drops to 0 or below here ends on the next.
        if (lifeTime <= 0) {
            destroyLaterFilter->GetEntity(i).Destroy();
        } else {
            lifeTime -= DTime::deltaTime;
        }
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
