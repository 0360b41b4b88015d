#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "scene/tween/Easing.h"
#include "scene/tween/Tween.h"

namespace Brolt::Tween {

/// Builds a chain of steps, each starting when and where the one before it ends; durations are in seconds.
/// For steps side by side, start a second chain on the same entity.
///
/// Builders are pooled: one belongs to its caller from `TweenExtensions::Tween` until `Start`.
class TweenFactory {
public:
    /// Reads the entity's pose now: the first step starts from it, whenever it begins.
    static TweenFactory& CreateFactory(Entity entity, bool isLocal);
    static void Release(TweenFactory& tweenFactory);

    TweenFactory(const TweenFactory&) = delete;
    TweenFactory& operator=(const TweenFactory&) = delete;

    TweenFactory& Move(float duration, Vector3 movement, EasingFunction easingFunction);
    TweenFactory& MoveTo(float duration, Vector3 targetPos, EasingFunction easingFunction);
    /// Moves at once, then eases back.
    TweenFactory& PunchMove(float duration, Vector3 movement, EasingFunction easingFunction);
    /// Through random points, and back.
    TweenFactory& ShakePosition(float duration, float minDistance, float maxDistance, int nSamples = 5);
    /// `jumpMovement` is the offset at the top of the arc.
    TweenFactory& Jump(float duration, Vector3 jumpMovement);
    TweenFactory& JumpTo(float duration, Vector3 endPos, Vector3 jumpMovement);

    TweenFactory& Rotate(float duration, Quaternion deltaRot, EasingFunction easingFunction);
    TweenFactory& RotateTo(float duration, Quaternion targetRotation, EasingFunction easingFunction);
    /// To either side by up to `amount`, dying down.
    TweenFactory& RotateSwing(float duration, Quaternion amount, int numberOfShakes);

    /// `scaleAmount` multiplies.
    TweenFactory& Scale(float duration, Vector3 scaleAmount, EasingFunction easingFunction);
    TweenFactory& ScaleTo(float duration, Vector3 targetScale, EasingFunction easingFunction);
    /// Scales at once, then eases back.
    TweenFactory& PunchScale(float duration, Vector3 scaleAmount, EasingFunction easingFunction);
    /// Through random factors of 1 plus a difference, and back.
    TweenFactory& ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples = 5);

    TweenFactory& AddCallback(std::function<void(Entity)> action);
    TweenFactory& DestroyEntity();
    /// The entity ends, its object stays.
    TweenFactory& UnbindEntity();
    TweenFactory& Wait(float duration);

    TweenFactory& AddTween(TweenPtr tween, float startTime, float endTime);
    TweenFactory& AddTween(TweenPtr tween, float duration);

    /// Hands the steps to the entity's timeline, and the builder back to the pool.
    void Start();

private:
    struct TweenState {
        /// Null while the builder is idle.
        Entity entity = Entity::Null;
        bool isLocal = false;
        // When and where the next step starts, as the steps so far predict it.
        float currentTime = 0;
        Vector3 currentPos;
        Quaternion currentRot;
        Vector3 currentScale{1, 1, 1};

        TweenPose Current() const { return {currentPos, currentRot, currentScale}; }
        void SetCurrent(const TweenPose& pose) {
            currentPos = pose.pos;
            currentRot = pose.rot;
            currentScale = pose.scale;
        }
    };

    TweenFactory() = default;

    static inline std::vector<std::unique_ptr<TweenFactory>> Pool;

    std::vector<TweenPtr> tweens;
    TweenState state;
};

}  // namespace Brolt::Tween
