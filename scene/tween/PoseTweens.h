/*
 * A static maker captures the channel's value at the moment a step is due to begin, and
 * `Interpolate` later turns progress into a pose from that captured data alone. Times are not set
 * here: the builder fills in `startTime` and `endTime` once it has the step. `Predict` matters
 * only while a chain is being built, where its result becomes the start value handed to the next
 * maker.
 */
#pragma once

#include <vector>

#include "scene/tween/Easing.h"
#include "scene/tween/Tween.h"

// The steps that move, turn or scale. `TweenFactory` makes them, and says what each does.

namespace Brolt::Tween {

// Both ends are fixed when the step is built, so moving the object by other means before the step
// begins does not shift its path.
class PositionTween final : public Tween {
public:
    Vector3 startPos;
    Vector3 endPos;
    EasingFunction easingFunction = nullptr;

    static TweenPtr Move(Vector3 currentPos, Vector3 movement, EasingFunction easingFunction);
    static TweenPtr MoveTo(Vector3 currentPos, Vector3 targetPos, EasingFunction easingFunction);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
    // Writes the position alone, so rotation and scale pass through to the next step unchanged.
    void Predict(TweenPose& pose) const override { pose.pos = endPos; }
};

class ScaleTween final : public Tween {
public:
    Vector3 startScale;
    Vector3 endScale;
    EasingFunction easingFunction = nullptr;

    static TweenPtr Scale(Vector3 currentScale, Vector3 scaleAmount, EasingFunction easingFunction);
    static TweenPtr ScaleTo(Vector3 currentScale, Vector3 targetScale, EasingFunction easingFunction);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
    void Predict(TweenPose& pose) const override { pose.scale = endScale; }
};

class RotationTween final : public Tween {
public:
    Quaternion startRot;
    Quaternion endRot;
    EasingFunction easingFunction = nullptr;

    static TweenPtr Rotate(Quaternion currentRotation, Quaternion rotationAmount, EasingFunction easingFunction);
    static TweenPtr RotateTo(Quaternion currentRotation, Quaternion targetRotation, EasingFunction easingFunction);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
    void Predict(TweenPose& pose) const override { pose.rot = endRot; }
};

// Has no `Predict` of its own, so the inherited empty one leaves the predicted rotation alone: the
// step after a swing is built from the rotation the swing was given.
class RotationSwingTween final : public Tween {
public:
    Quaternion shakeAmount;
    Quaternion midRotation;
    int numberOfShakes = 0;

    static TweenPtr Swing(Quaternion currentRotation, Quaternion amount, int numberOfShakes);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
};

// Predicts `endPos` only; the arc's offset plays no part in where the next step starts.
class JumpTween final : public Tween {
public:
    Vector3 startPos;
    Vector3 endPos;
    Vector3 jumpMovement;

    static TweenPtr Jump(Vector3 currentPos, Vector3 jumpMovement);
    static TweenPtr JumpTo(Vector3 currentPos, Vector3 targetPos, Vector3 jumpMovement);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
    void Predict(TweenPose& pose) const override { pose.pos = endPos; }
};

// Without a `Predict`, a shake counts as ending where it began, so its last sample has to agree
// with that.
class ShakePosTween final : public Tween {
public:
    std::vector<Vector3> positions;

    static TweenPtr Shake(Vector3 currentPos, float minDistance, float maxDistance, int nSamples = 5);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
};

class ShakeScaleTween final : public Tween {
public:
    std::vector<Vector3> scalePoints;

    static TweenPtr Shake(Vector3 currentScale, float minScaleDif, float maxScaleDif, int nSamples = 5);

    void Interpolate(TweenPose& pose, float normalizedTime) const override;
    /// A faster reading than `Interpolate`'s: it is back at rest one sample early.
    Vector3 GetScale(float normalizedTime) const;
};

}  // namespace Brolt::Tween
