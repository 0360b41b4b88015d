#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float Pi = 3.1415927f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Lands on `target` when it is within `maxStep`.
float MoveTowards(float current, float target, float maxStep);

/// `value` wrapped into [0, length]; 0 for a length of 0.
float Repeat(float value, float length);

/// Equal but for the last few bits.
bool Approximately(float a, float b);

// The conversions to int saturate, and turn NaN into 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

}  // namespace Engine
