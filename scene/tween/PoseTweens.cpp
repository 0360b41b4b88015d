/*
 * Builds tweens whose ends or samples are fixed when they are made, and which then set one part of
 * the pose from the time alone. The relative factories work out a target and pass it to their `To`
 * twin. Interpolate only reads the stored fields, so the same time gives the same pose again; the
 * randomness of a shake is spent in its factory.
 */
#include "scene/tween/PoseTweens.h"

#include <stdexcept>

#include "engine/math/Random.h"
#include "scene/tween/Interpolations.h"

namespace Brolt::Tween {
namespace {

/// `rest` at both ends, and a fresh draw in each place between.
template <class Draw>
std::vector<Vector3> ShakeSamples(Vector3 rest, int nSamples, Draw draw) {
    // Checked before the vector is sized, since a negative count would turn into a huge size.
    if (nSamples < 1) throw std::invalid_argument("A shake needs at least one sample");

    std::vector<Vector3> samples(nSamples, rest);
    // Skips the first and last places, so the shake starts and ends at rest: five samples mean
    // three draws, while one or two mean none and no movement.
    for (int i = 1; i < nSamples - 1; ++i) samples[i] = draw(Random::Shared());
    return samples;
}

}  // namespace

TweenPtr PositionTween::Move(Vector3 currentPos, Vector3 movement, EasingFunction easingFunction) {
    return MoveTo(currentPos, currentPos + movement, easingFunction);
}

TweenPtr PositionTween::MoveTo(Vector3 currentPos, Vector3 targetPos, EasingFunction easingFunction) {
    auto tween = std::make_shared<PositionTween>();
    tween->startPos = currentPos;
    tween->endPos = targetPos;
    // Not checked here: a null easing throws only once Interpolate runs. The scale and rotation
    // factories act alike.
    tween->easingFunction = easingFunction;
    return tween;
}

void PositionTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    pose.pos = Interpolations::Interpolate(startPos, endPos, normalizedTime, easingFunction);
}

TweenPtr ScaleTween::Scale(Vector3 currentScale, Vector3 scaleAmount, EasingFunction easingFunction) {
    // The amount is a factor and not a sum, so 1 leaves the scale as it is.
    return ScaleTo(currentScale, currentScale * scaleAmount, easingFunction);
}

TweenPtr ScaleTween::ScaleTo(Vector3 currentScale, Vector3 targetScale, EasingFunction easingFunction) {
    auto tween = std::make_shared<ScaleTween>();
    tween->startScale = currentScale;
    tween->endScale = targetScale;
    tween->easingFunction = easingFunction;
    return tween;
}

void ScaleTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    pose.scale = Interpolations::Interpolate(startScale, endScale, normalizedTime, easingFunction);
}

TweenPtr RotationTween::Rotate(Quaternion currentRotation, Quaternion rotationAmount, EasingFunction easingFunction) {
    // Multiplying on the left turns the object about the axes of the space that currentRotation is
    // given in, not about its own.
    return RotateTo(currentRotation, rotationAmount * currentRotation, easingFunction);
}

TweenPtr RotationTween::RotateTo(Quaternion currentRotation, Quaternion targetRotation, EasingFunction easingFunction) {
    auto tween = std::make_shared<RotationTween>();
    tween->startRot = currentRotation;
    tween->endRot = targetRotation;
    tween->easingFunction = easingFunction;
    return tween;
}

void RotationTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    pose.rot = Interpolations::Interpolate(startRot, endRot, normalizedTime, easingFunction);
}

TweenPtr RotationSwingTween::Swing(Quaternion currentRotation, Quaternion amount, int numberOfShakes) {
    auto tween = std::make_shared<RotationSwingTween>();
    tween->shakeAmount = amount;
    tween->midRotation = currentRotation;
    tween->numberOfShakes = numberOfShakes;
    return tween;
}

void RotationSwingTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    // The swing narrows from the full shakeAmount to no turn, quickly at first: at time 0.5
    // SmoothStop2 is 0.75, so a quarter of the turn is left.
    const Quaternion reach = Slerp(shakeAmount, Quaternion{}, Easing::SmoothStop2(normalizedTime));
    const float side = Interpolations::Swing(normalizedTime, numberOfShakes);
    // The two extremes lie equally far to either side of midRotation. Swing gives 0.5 at time 0,
    // so the motion starts from the middle without a jump, and at time 1 the reach is gone, so it
    // ends there too.
    pose.rot = Slerp(Inverse(reach) * midRotation, reach * midRotation, side);
}

TweenPtr JumpTween::Jump(Vector3 currentPos, Vector3 jumpMovement) {
    // A jump on the spot has the same start and end, which leaves only the added height.
    return JumpTo(currentPos, currentPos, jumpMovement);
}

TweenPtr JumpTween::JumpTo(Vector3 currentPos, Vector3 targetPos, Vector3 jumpMovement) {
    auto tween = std::make_shared<JumpTween>();
    tween->startPos = currentPos;
    tween->endPos = targetPos;
    tween->jumpMovement = jumpMovement;
    return tween;
}

void JumpTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    // Easing the rise and fall gives a parabola, 0 at both ends and 1 at mid-time: at time 0.25
    // PingPong is 0.5 and the height 0.75.
    const float height = Easing::SmoothStop2(Interpolations::PingPong(normalizedTime));
    pose.pos = Lerp(startPos, endPos, normalizedTime) + jumpMovement * height;
}

TweenPtr ShakePosTween::Shake(Vector3 currentPos, float minDistance, float maxDistance, int nSamples) {
    auto tween = std::make_shared<ShakePosTween>();
    // Capturing by reference works because ShakeSamples makes its draws before it returns and does
    // not keep the lambda.
    tween->positions = ShakeSamples(currentPos, nSamples, [&](Random& random) {
        const Vector3 direction = random.OnUnitSphere();
        // Each sample is measured from currentPos and not from the one before, so the shake cannot
        // drift away.
        return currentPos + direction * random.Range(minDistance, maxDistance);
    });
    return tween;
}

void ShakePosTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    // With two or more samples the time must stay within 0 to 1, as Sample throws beyond the ends
    // instead of holding the last position.
    pose.pos = Interpolations::Sample(positions, normalizedTime);
}

TweenPtr ShakeScaleTween::Shake(Vector3 currentScale, float minScaleDif, float maxScaleDif, int nSamples) {
    auto tween = std::make_shared<ShakeScaleTween>();
    tween->scalePoints = ShakeSamples(currentScale, nSamples, [&](Random& random) {
        // One draw serves all three axes, so the proportions hold: a draw of -0.2 gives 0.8 of
        // currentScale.
        return currentScale * (1 + random.Range(minScaleDif, maxScaleDif));
    });
    return tween;
}

void ShakeScaleTween::Interpolate(TweenPose& pose, float normalizedTime) const {
    pose.scale = Interpolations::Sample(scalePoints, normalizedTime);
}

Vector3 ShakeScaleTween::GetScale(float normalizedTime) const {
    const int length = static_cast<int>(scalePoints.size());
    const float x = static_cast<float>(length) * normalizedTime;
    const int i = std::min(FloorToInt(x), length - 2);
    return Lerp(scalePoints.at(i), scalePoints.at(i + 1), x - static_cast<float>(i));
}

}  // namespace Brolt::Tween
