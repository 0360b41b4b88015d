#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/level/camera/FollowerCamComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/track/SplineData.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::CameraSystems {

/// Keeps the camera behind the player, turned with the track a little ahead, and further off as the flag grows.
class FollowerCameraSystem final : public System {
public:
    static constexpr float ForwardLookDistance = 5;

    void Awake() override;
    void LateUpdate() override;

private:
    void Fields(Injector& fill) override { fill(followerCameraFilter, targetFilter, fakeFlagFilter, splineData); }
    bool HasCameraAndTarget() const { return !followerCameraFilter->IsEmpty() && !targetFilter->IsEmpty(); }
    Quaternion Heading() const;
    void Place(Vector3 target, Quaternion heading);

    Filter<FollowerCamComp, TransformComp>* followerCameraFilter = nullptr;
    Filter<FollowerCamTargetComp, TransformComp>* targetFilter = nullptr;
    Filter<FakeFlagComp>* fakeFlagFilter = nullptr;
    /// Null in a scene without tracks.
    SplineData* splineData = nullptr;
};

}  // namespace BroltGame::CameraSystems
