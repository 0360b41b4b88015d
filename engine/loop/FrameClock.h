#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Times the frames, by the wall clock or at a simulated rate, and counts the fixed steps that fall into them.
class FrameClock {
public:
    explicit FrameClock(std::optional<float> simulatedFrameRate);

    /// Begins a frame on the game's clock and gives its number of fixed steps.
    int BeginFrame();

    /// Sleeps until the next frame is due. A simulated clock never sleeps.
    void WaitForNextFrame(int frameRate);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<float> simulatedFrameRate;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrameDue = lastFrame;
    double unsteppedTime = 0;
};

}  // namespace Engine
