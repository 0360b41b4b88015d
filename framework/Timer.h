#pragma once

#include <string>

namespace Engine {
class FieldVisitor;
}

namespace BroltLib::Utils {

/// Elapsed seconds growing towards a duration. A plain value without a clock: advance the stored one, not a copy.
struct Timer {
    float duration = 0;
    float timer = 0;
    bool firtCompleteFlag = false;

    /// Of duration 0, and so already done.
    constexpr Timer() = default;
    constexpr explicit Timer(float duration) : duration(duration) {}

    void Restart() { Restart(duration); }
    void Restart(float newDuration) { *this = Timer(newDuration); }
    void ForceComplete() { timer = duration; }

    /// True from the call *after* the one that fills the timer, so that an animation's end value gets its frame.
    bool Update(float deltaTime);

    /// As Update; `isFirstComplete` is true on the first call that returns true, and on no other until a restart.
    bool Update(float deltaTime, bool& isFirstComplete);

    /// True on each call that passes the duration; the surplus counts towards the next round.
    bool UpdateLooped(float deltaTime);

    /// From 0 to 1; 1 for a timer of duration 0.
    float NormalizedTime() const;

    /// Rises from 0 to 1 over the first half and falls back over the second.
    float NormalizedTimePingPong() const;

    bool Done() const { return duration <= timer; }
    float Duration() const { return duration; }
    float TimePassed() const { return timer; }
    std::string ToString() const;

    void Fields(Engine::FieldVisitor& field);
};

}  // namespace BroltLib::Utils
