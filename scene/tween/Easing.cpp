/*
 * Maps a step's progress to the share of the way covered, through curves built from a few shared
 * helpers. The power curves come from SmoothStart by mirroring and halving, the bounces from
 * BounceOut, and the elastic ones from one damped wave. The name table and the function table are
 * both laid out by EaseEnum value, so a new easing has to go in at the same place in the enum and
 * in both tables.
 */
#include "scene/tween/Easing.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/math/Scalar.h"

namespace Brolt::Tween {

std::span<const std::string_view> EnumNames(EaseEnum) {
    static constexpr std::string_view Names[]{"Linear",
                                              "SmoothStart2",
                                              "SmoothStart3",
                                              "SmoothStart4",
                                              "SmoothStart5",
                                              "SmoothStart6",
                                              "SmoothStop2",
                                              "SmoothStop3",
                                              "SmoothStop4",
                                              "SmoothStop5",
                                              "SmoothStop6",
                                              "SmoothStart2Stop2",
                                              "SmoothStart3Stop3",
                                              "SmoothStart4Stop4",
                                              "SmoothStart5Stop5",
                                              "SmoothStart6Stop6",
                                              "BounceIn",
                                              "BounceOut",
                                              "BounceInOut",
                                              "ElasticIn",
                                              "ElasticOut",
                                              "ElasticInOut",
                                              "Sin"};
    return Names;
}

namespace Easing {
namespace {

using Engine::Pi;

// Multiplies power - 1 times, so 0.5 with power 3 gives 0.125.
float SmoothStart(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}

// SmoothStart turned half a turn about the middle: fast first, then slow. At t = 0.5 and power 2
// it gives 1 - 0.25 = 0.75.
float SmoothStop(float t, int power) { return 1 - SmoothStart(1 - t, power); }

float SmoothStartStop(float t, int power) {
    const float u = 2 * t;
    // Each half runs a whole curve at half height, and they meet at 0.5. With power 2, t = 0.25
    // gives 0.5 * 0.25 = 0.125, and t = 0.75 gives 0.5 * (1 - 0.25) + 0.5 = 0.875.
    return u < 1 ? 0.5f * SmoothStart(u, power) : 0.5f * (1 - SmoothStart(2 - u, power)) + 0.5f;
}

/// The oscillation that the elastic easings damp; -1 at `x` = 0.
float ElasticWave(float x) {
    constexpr float Period = 0.4f;
    constexpr float Phase = 0.1f;
    // Phase is a quarter of Period, which makes this equal to -cos(5 * Pi * x).
    return std::sin((x - Phase) * (2 * Pi) / Period);
}

// Meant for x from -1 to 0: the factor grows from 1/1024 to 1, so the swings widen until the
// result reaches 1 at x = 0.
float ElasticWindUp(float x) { return -std::exp2(10 * x) * ElasticWave(x); }
// Meant for x from 0 to 1: it starts at -1 and dies away around 0, so the callers add 1 to settle
// on the target.
float ElasticRelease(float x) { return std::exp2(-10 * x) * ElasticWave(x); }

}  // namespace

float Linear(float normalizedTime) { return normalizedTime; }

float SmoothStart2(float normalizedTime) { return SmoothStart(normalizedTime, 2); }
float SmoothStart3(float normalizedTime) { return SmoothStart(normalizedTime, 3); }
float SmoothStart4(float normalizedTime) { return SmoothStart(normalizedTime, 4); }
float SmoothStart5(float normalizedTime) { return SmoothStart(normalizedTime, 5); }
float SmoothStart6(float normalizedTime) { return SmoothStart(normalizedTime, 6); }

float SmoothStop2(float normalizedTime) { return SmoothStop(normalizedTime, 2); }
float SmoothStop3(float normalizedTime) { return SmoothStop(normalizedTime, 3); }
float SmoothStop4(float normalizedTime) { return SmoothStop(normalizedTime, 4); }
float SmoothStop5(float normalizedTime) { return SmoothStop(normalizedTime, 5); }
float SmoothStop6(float normalizedTime) { return SmoothStop(normalizedTime, 6); }

float SmoothStart2Stop2(float normalizedTime) { return SmoothStartStop(normalizedTime, 2); }
float SmoothStart3Stop3(float normalizedTime) { return SmoothStartStop(normalizedTime, 3); }
float SmoothStart4Stop4(float normalizedTime) { return SmoothStartStop(normalizedTime, 4); }
float SmoothStart5Stop5(float normalizedTime) { return SmoothStartStop(normalizedTime, 5); }
float SmoothStart6Stop6(float normalizedTime) { return SmoothStartStop(normalizedTime, 6); }

// BounceOut turned half a turn, so the small hops come first and the full-height sweep last.
float BounceIn(float k) { return 1 - BounceOut(1 - k); }

float BounceOut(float k) {
    // One fall and three ever lower rebounds: parabolas of the same steepness.
    const auto arc = [k](float centre, float apex) { return 7.5625f * (k - centre) * (k - centre) + apex; };
    // The value 1 is the floor here, and 7.5625 is 2.75 squared, so the fall lands at k = 1 /
    // 2.75. Each rebound is centred in its range, with an apex that brings both its ends to 1. For
    // the first one that is 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75.
    if (k < 1 / 2.75f) return arc(0, 0);
    if (k < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (k < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float BounceInOut(float k) { return k < 0.5f ? 0.5f * BounceIn(2 * k) : 0.5f * BounceOut(2 * k - 1) + 0.5f; }

// The ends are returned as they are, because the wave has not quite died out at k = 0: it would
// give -1/1024.
float ElasticIn(float k) { return k == 0 || k == 1 ? k : ElasticWindUp(k - 1); }

// Here the remainder is at k = 1, where the wave would give 1 + 1/1024.
float ElasticOut(float k) { return k == 0 || k == 1 ? k : ElasticRelease(k) + 1; }

float ElasticInOut(float k) {
    const float x = 2 * k - 1;
    // The halves join at x = 0, where the wind-up approaches 0.5 * 1 and the release starts at 0.5
    // * -1 + 1, both 0.5.
    return x < 0 ? 0.5f * ElasticWindUp(x) : 0.5f * ElasticRelease(x) + 1;
}

// The first quarter of a sine wave: steepest at the start, level at the end, and about 0.707 at t
// = 0.5.
float Sin(float t) { return std::sin(t * Pi * 0.5f); }

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
    static constexpr std::array InEnumOrder{Linear,
                                            SmoothStart2,
                                            SmoothStart3,
                                            SmoothStart4,
                                            SmoothStart5,
                                            SmoothStart6,
                                            SmoothStop2,
                                            SmoothStop3,
                                            SmoothStop4,
                                            SmoothStop5,
                                            SmoothStop6,
                                            SmoothStart2Stop2,
                                            SmoothStart3Stop3,
                                            SmoothStart4Stop4,
                                            SmoothStart5Stop5,
                                            SmoothStart6Stop6,
                                            BounceIn,
                                            BounceOut,
                                            BounceInOut,
                                            ElasticIn,
                                            ElasticOut,
                                            ElasticInOut,
                                            Sin};
    // A negative value turns into a huge unsigned index, so one comparison rejects values on both
    // sides of the table.
    const auto index = static_cast<std::size_t>(easingFunction);
    return index < InEnumOrder.size() ? InEnumOrder[index] : nullptr;
}

}  // namespace Easing
}  // namespace Brolt::Tween
