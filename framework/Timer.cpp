/*
 * Advances a timer by the caller's time steps, either once up to its duration or round after
 * round, and reports progress as a share of the duration.
 */
#include "framework/Timer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/FieldVisitor.h"

namespace BroltLib::Utils {

bool Timer::Update(float deltaTime) {
    // Tested before advancing: at 0.9 of 1, a step of 0.2 fills the timer but still returns false.
    if (Done()) return true;
    timer = std::min(timer + deltaTime, duration);
    return false;
}

bool Timer::Update(float deltaTime, bool& isFirstComplete) {
    const bool complete = Update(deltaTime);
    // Must read the flag before the next line sets it.
    isFirstComplete = complete && !firtCompleteFlag;
    if (complete) firtCompleteFlag = true;
    return complete;
}

bool Timer::UpdateLooped(float deltaTime) {
    timer += deltaTime;
    if (!Done()) return false;
    // Takes off one round per call: 1.2 of 1 leaves 0.2.
    timer -= duration;
    return true;
}

float Timer::NormalizedTime() const { return duration == 0 ? 1 : std::min(timer / duration, 1.0f); }

float Timer::NormalizedTimePingPong() const {
    const float time = NormalizedTime();
    // At 0.75 of the duration this gives 2 * 0.25 = 0.5.
    return 2 * std::min(time, 1 - time);
}

std::string Timer::ToString() const { return fmt::format("{}/{}", timer, duration); }

void Timer::Fields(Engine::FieldVisitor& field) {
    field("duration", duration);
    field("timer", timer);
}

}  // namespace BroltLib::Utils
