#pragma once

#include <cstdint>

/// The game's clock, in seconds. It stands still within a frame.
namespace Engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;
/// A longer frame counts as this long, so that a hitch does not carry the game away.
inline constexpr float MaxDeltaTime = 0.1f;

float DeltaTime();
/// The sum of all frame times so far.
double Elapsed();
std::int64_t FrameCount();

// For the frame loop.
void BeginFrame(float frameTime);
void Reset();

}  // namespace Engine::Time
