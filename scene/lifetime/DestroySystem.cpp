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
    if (!camera || destroyOutOfScreenFilter->IsEmpty()) return;

    const Frustum frustumPlaneBuffer = camera->FrustumPlanes();
    for (int i : *destroyOutOfScreenFilter) {
        const Bounds box{destroyOutOfScreenFilter->Get1(i).transform->Position(), destroyOutOfScreenFilter->Get2(i).boundSize};
        if (!Intersects(frustumPlaneBuffer, box)) destroyOutOfScreenFilter->GetEntity(i).Destroy();
    }
}

void DestroySystem::DestroyExpired() {
    for (int i : *destroyLaterFilter) {
        float& lifeTime = destroyLaterFilter->Get1(i).lifeTime;
        if (lifeTime <= 0) {
            destroyLaterFilter->GetEntity(i).Destroy();
        } else {
            lifeTime -= DTime::deltaTime;
        }
    }
}

}  // namespace Brolt::BroltEcsSceneIntegration::Systems
