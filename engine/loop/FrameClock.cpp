#include "engine/loop/FrameClock.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

FrameClock::FrameClock(std::optional<float> simulatedFrameRate) : simulatedFrameRate(simulatedFrameRate) {
    if (simulatedFrameRate && !(*simulatedFrameRate > 0)) throw std::invalid_argument("a frame rate must be positive");
}

int FrameClock::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> realTime = now - std::exchange(lastFrame, now);
    Time::BeginFrame(simulatedFrameRate ? 1 / *simulatedFrameRate : realTime.count());

    constexpr double RoundingSlack = 1e-6;  // a step that is due exactly now must not slip into the next frame
    unsteppedTime += Time::DeltaTime();
    const auto steps = static_cast<int>((unsteppedTime + RoundingSlack) / Time::FixedDeltaTime);
    unsteppedTime -= steps * double{Time::FixedDeltaTime};
    return steps;
}

void FrameClock::WaitForNextFrame(int frameRate) {
    if (simulatedFrameRate || frameRate <= 0) return;

    // Counting from when the last frame was due keeps oversleeping from adding up.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / frameRate;
    nextFrameDue = std::max(nextFrameDue + period, Clock::now());
    std::this_thread::sleep_until(nextFrameDue);
}

}  // namespace Engine
