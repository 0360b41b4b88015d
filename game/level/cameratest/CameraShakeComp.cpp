/*
 * Fills the sample buffer of a shake in advance and restarts its timer; a random shake is a punch
 * with no direction.
 */
#include "game/level/cameratest/CameraShakeComp.h"

#include "engine/math/Random.h"
#include "scene/tween/Easing.h"

namespace BroltGame::CameraSystems {

void CameraShakeComp::RandomShake(float duration, float shakeAmount, int numberOfSamples) {
    PunchShake({}, duration, shakeAmount, numberOfSamples);
}

void CameraShakeComp::PunchShake(Vector3 dir, float duration, float shakeAmount, int numberOfSamples) {
    nSamples = std::clamp(numberOfSamples, 0, SampleBufferSize);
    offsets.fill({});
    timer.Restart(duration);

    // With 8 samples this is 6: samples 0 to 6 are filled, from exactly `dir` to fully random, and
    // sample 7 stays zero. Two samples would give 0 and a division by zero below.
    const int lastShaken = nSamples - 2;
    if (lastShaken < 1) return;
    for (int i = 0; i <= lastShaken; ++i) {
        const float share = Easing::SmoothStop2(static_cast<float>(i) / static_cast<float>(lastShaken));
        const Vector3 direction = Random::Shared().OnUnitSphere();
        const float strength = Random::Shared().Value() * shakeAmount;
        offsets[i] = LerpUnclamped(dir, direction * strength, share);
    }
}

}  // namespace BroltGame::CameraSystems
