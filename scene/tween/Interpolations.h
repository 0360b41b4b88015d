#pragma once

#include <span>

#include "engine/math/Quaternion.h"
#include "scene/Namespaces.h"
#include "scene/tween/Easing.h"

namespace Brolt::Tween::Interpolations {

// Not clamped, so that an easing may overshoot. A null easing throws std::invalid_argument.
float Interpolate(float start, float end, float nTime, EasingFunction f);
Vector2 Interpolate(Vector2 start, Vector2 end, float nTime, EasingFunction f);
Vector3 Interpolate(Vector3 start, Vector3 end, float nTime, EasingFunction f);
Quaternion Interpolate(Quaternion start, Quaternion end, float nTime, EasingFunction f);

// Blends along evenly spaced values. A time beyond them throws std::out_of_range.
Vector3 Sample(std::span<const Vector3> values, float nTime);
Vector3 Sample(std::span<const Vector2> values, float nTime);
Quaternion Sample(std::span<const Quaternion> values, float nTime);

/// The time at which `Sample` gives value i.
float NormalizedIdx(int i, int length);

/// From 0 up to 1 and back.
float PingPong(float normalizedTime);
/// A triangle wave; each swing goes 0.5, 0, 1, 0.5.
float Swing(float normalizedTime, int nSwingNumber);
/// A sawtooth from 0 to 1.
float Repeat(float normalizedTime, int nRepeat);
float PingPongRepeat(float normalizedTime, int nRepeat);

}  // namespace Brolt::Tween::Interpolations
