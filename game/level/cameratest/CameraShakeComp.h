#pragma once

#include <array>

#include "ecs/Component.h"
#include "engine/math/Quaternion.h"
#include "framework/Timer.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::CameraSystems {

/// The offsets of a shake, spread evenly over its timer. The last is zero; with fewer than three, all are.
struct CameraShakeComp : IComponentCustomCreate<CameraShakeComp>, IComponentCustomReset<CameraShakeComp> {
    static constexpr int SampleBufferSize = 16;

    Timer timer;
    std::array<Vector3, SampleBufferSize> offsets;
    int nSamples = 0;

    void RandomShake(float duration, float shakeAmount, int numberOfSamples);
    /// Starts at `dir` and dissolves into a random shake.
    void PunchShake(Vector3 dir, float duration, float shakeAmount, int numberOfSamples);

    static void CustomCreate(CameraShakeComp& comp) { comp.offsets.fill({}); }
    static void CustomReset(CameraShakeComp& comp) { comp.nSamples = 0; }
};

struct CameraCustomOffset {
    Vector3 positionsOffset;
    Quaternion rotationOffset;
};

}  // namespace BroltGame::CameraSystems
