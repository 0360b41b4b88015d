#pragma once

#include <span>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/render/Camera.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::CameraSystems {

/// On a camera that may back away by up to `maxOffset`, in so many steps.
struct CamPosAdjustComp {
    int nSteps = 50;
    float maxOffset = 10;

    void Fields(FieldVisitor& field);
};

class CamPosAdjustSerialized final : public SerializedValue<CamPosAdjustComp> {};

/// A box that the camera must have in view.
struct CamPosAdjustTargetComp {
    Bounds bounds;
};

class CamPosAdjustTargetSerialized final : public SerializedComponent {
public:
    Vector3 boxSize{10, 3, 10};

    void Fields(FieldVisitor& field) override;
    void AddComponent(Entity entity, World& world) override;
    void OnDrawGizmos() override;
};

/// Backs the camera away, once, until it sees all the targets.
class CameraPositionAdjustmentSystem final : public System {
public:
    void Awake() override;

    /// The first step back from which all the points are in view, or else the farthest place. It moves the camera as it
    /// tries.
    static Vector3 CalculateSafePositions(Camera& cam, std::span<const Vector3> controlPoints, float maxOffset,
                                          int nSteps);

private:
    void Fields(Injector& fill) override { fill(cameraPosAdjustFilter, cameraPosAdjusterTargets); }

    Filter<CamPosAdjustComp, TransformComp>* cameraPosAdjustFilter = nullptr;
    Filter<CamPosAdjustTargetComp>* cameraPosAdjusterTargets = nullptr;
};

}  // namespace BroltGame::CameraSystems
