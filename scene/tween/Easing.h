#pragma once

#include <span>
#include <string_view>

namespace Brolt::Tween {

/// Turns a step's progress, 0 to 1, into the share of the way that is covered. Some easings overshoot.
using EasingFunction = float (*)(float normalizedTime);

/// An easing as content chooses it.
enum class EaseEnum {
    Linear,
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
    Sin,
};

std::span<const std::string_view> EnumNames(EaseEnum);

/// The digit in a name is the power of the curve: the higher, the longer it lingers at its smooth end.
namespace Easing {

float Linear(float normalizedTime);

float SmoothStart2(float normalizedTime);
float SmoothStart3(float normalizedTime);
float SmoothStart4(float normalizedTime);
float SmoothStart5(float normalizedTime);
float SmoothStart6(float normalizedTime);

float SmoothStop2(float normalizedTime);
float SmoothStop3(float normalizedTime);
float SmoothStop4(float normalizedTime);
float SmoothStop5(float normalizedTime);
float SmoothStop6(float normalizedTime);

float SmoothStart2Stop2(float normalizedTime);
float SmoothStart3Stop3(float normalizedTime);
float SmoothStart4Stop4(float normalizedTime);
float SmoothStart5Stop5(float normalizedTime);
float SmoothStart6Stop6(float normalizedTime);

float BounceIn(float k);
float BounceOut(float k);
float BounceInOut(float k);

float ElasticIn(float k);
float ElasticOut(float k);
/// Misses 0 and 1 at its ends by 1/2048.
float ElasticInOut(float k);

float Sin(float t);

/// Null for a value that names no easing.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

}  // namespace Easing
}  // namespace Brolt::Tween
