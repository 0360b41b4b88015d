/*
 * Holds one clock for the whole program, which `BeginFrame` moves on and the getters read.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Clock {
    float deltaTime = 0;
    double elapsed = 0;
    std::int64_t frameCount = 0;
} clock;

}  // namespace

float DeltaTime() { return clock.deltaTime; }
double Elapsed() { return clock.elapsed; }
std::int64_t FrameCount() { return clock.frameCount; }

void BeginFrame(float frameTime) {
    // A frame of 0.5 s counts as 0.1 and a negative one as 0; `elapsed` adds up these limited
    // times.
    clock.deltaTime = std::clamp(frameTime, 0.0f, MaxDeltaTime);
    clock.elapsed += clock.deltaTime;
    ++clock.frameCount;
}

void Reset() { clock = {}; }

}  // namespace Engine::Time
