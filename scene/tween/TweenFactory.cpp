/*
 * Turns a chain of calls into a list of timed steps. `CreateFactory` takes an idle builder and
 * loads it with the entity's pose; each call then makes a step from the predicted pose, and
 * `AddTween` stamps its times and moves the prediction on to its end. `Start` hands the list to
 * the entity's timeline and releases the builder, after which the caller's reference must not be
 * used, since the next chain may get the same builder.
 */
#include "scene/tween/TweenFactory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "scene/binding/EntityExtensions.h"
#include "scene/tween/ActionTweens.h"
#include "scene/tween/PoseTweens.h"
#include "scene/tween/TweenComp.h"

namespace Brolt::Tween {
namespace {

/// Lost in rounding after time 0. At time 0 it makes a step wait for a frame in which time passes.
constexpr float Instant = std::numeric_limits<float>::min();

}  // namespace

// The entity is checked and its pose read before a builder is taken, so a throw here leaves none
// occupied.
TweenFactory& TweenFactory::CreateFactory(Entity entity, bool isLocal) {
    if (!entity.IsAlive()) throw std::invalid_argument("A tween needs a live entity");
    const TweenPose pose = TweenPose::Of(EntityExtensions::GetTransform(entity), isLocal);

    // A null entity is what marks a builder as idle, and only `Release` sets it back to that.
    const auto idle =
        std::find_if(Pool.begin(), Pool.end(), [](const auto& one) { return one->state.entity.IsNull(); });
    // The pool holds pointers, so its growth leaves references to builders in use valid. The
    // constructor is private, which rules out `make_unique`.
    TweenFactory& factory = idle != Pool.end() ? **idle : *Pool.emplace_back(new TweenFactory);
    // Members not named here return to their defaults, so the chain's clock starts at 0.
    factory.state = {.entity = entity, .isLocal = isLocal};
    factory.state.SetCurrent(pose);
    return factory;
}

void TweenFactory::Release(TweenFactory& tweenFactory) {
    tweenFactory.tweens.clear();
    tweenFactory.state = {};
}

TweenFactory& TweenFactory::Move(float duration, Vector3 movement, EasingFunction easingFunction) {
    return AddTween(PositionTween::Move(state.currentPos, movement, easingFunction), duration);
}

TweenFactory& TweenFactory::MoveTo(float duration, Vector3 targetPos, EasingFunction easingFunction) {
    return AddTween(PositionTween::MoveTo(state.currentPos, targetPos, easingFunction), duration);
}

TweenFactory& TweenFactory::PunchMove(float duration, Vector3 movement, EasingFunction easingFunction) {
    // Read before `Move`, whose prediction replaces `currentPos`.
    const Vector3 rest = state.currentPos;
    // A step of length 0 ends in the frame in which it begins: the system finds its end time
    // reached and goes straight to progress 1, without dividing by the length.
    return Move(0, movement, Easing::Linear).MoveTo(duration, rest, easingFunction);
}

TweenFactory& TweenFactory::ShakePosition(float duration, float minDistance, float maxDistance, int nSamples) {
    return AddTween(ShakePosTween::Shake(state.currentPos, minDistance, maxDistance, nSamples), duration);
}

TweenFactory& TweenFactory::Jump(float duration, Vector3 jumpMovement) {
    return AddTween(JumpTween::Jump(state.currentPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::JumpTo(float duration, Vector3 endPos, Vector3 jumpMovement) {
    return AddTween(JumpTween::JumpTo(state.currentPos, endPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, Quaternion deltaRot, EasingFunction easingFunction) {
    return AddTween(RotationTween::Rotate(state.currentRot, deltaRot, easingFunction), duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, Quaternion targetRotation, EasingFunction easingFunction) {
    return AddTween(RotationTween::RotateTo(state.currentRot, targetRotation, easingFunction), duration);
}

TweenFactory& TweenFactory::RotateSwing(float duration, Quaternion amount, int numberOfShakes) {
    return AddTween(RotationSwingTween::Swing(state.currentRot, amount, numberOfShakes), duration);
}

TweenFactory& TweenFactory::Scale(float duration, Vector3 scaleAmount, EasingFunction easingFunction) {
    return AddTween(ScaleTween::Scale(state.currentScale, scaleAmount, easingFunction), duration);
}

TweenFactory& TweenFactory::ScaleTo(float duration, Vector3 targetScale, EasingFunction easingFunction) {
    return AddTween(ScaleTween::ScaleTo(state.currentScale, targetScale, easingFunction), duration);
}

TweenFactory& TweenFactory::PunchScale(float duration, Vector3 scaleAmount, EasingFunction easingFunction) {
    // Saved first for the same reason as in `PunchMove`: `Scale` changes the predicted scale.
    const Vector3 rest = state.currentScale;
    return Scale(0, scaleAmount, Easing::Linear).ScaleTo(duration, rest, easingFunction);
}

TweenFactory& TweenFactory::ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples) {
    return AddTween(ShakeScaleTween::Shake(state.currentScale, minScaleDif, maxScaleDif, nSamples), duration);
}

// Takes no time, so the next step has the same start time, and still runs after the action because
// equal start times keep their order.
TweenFactory& TweenFactory::AddCallback(std::function<void(Entity)> action) {
    return AddTween(std::make_shared<TweenCallback>(std::move(action)), 0);
}

// After a chain of 2 seconds, 2 + `Instant` is still 2, so the step has length 0.
TweenFactory& TweenFactory::DestroyEntity() { return AddTween(DestroyEntityTween::DestroyEntity(), Instant); }

TweenFactory& TweenFactory::UnbindEntity() { return AddTween(UnbindEntityTween::Unbind(), Instant); }

// Adds no step. A wait at the end still counts, because `Start` passes the builder's time on as
// the duration.
TweenFactory& TweenFactory::Wait(float duration) {
    state.currentTime += duration;
    return *this;
}

// The next step follows `endTime`, even if that is earlier than the time reached so far: with the
// chain at 3, a step from 1 to 2 makes the next one start at 2. Both checks come before any
// change, so a refused step leaves the chain as it was.
TweenFactory& TweenFactory::AddTween(TweenPtr tween, float startTime, float endTime) {
    if (state.entity.IsNull()) throw std::logic_error("A tween builder was used after its Start");
    if (!tween) throw std::invalid_argument("A timeline cannot hold an empty step");

    tween->startTime = startTime;
    tween->endTime = endTime;
    // `Predict` works on a copy of the current pose, so channels it does not write keep their
    // predicted values.
    TweenPose end = state.Current();
    tween->Predict(end);
    state.SetCurrent(end);
    state.currentTime = endTime;
    tweens.push_back(std::move(tween));
    return *this;
}

// With the chain at 1.5, a duration of 0.5 gives a step from 1.5 to 2.
TweenFactory& TweenFactory::AddTween(TweenPtr tween, float duration) {
    return AddTween(std::move(tween), state.currentTime, state.currentTime + duration);
}

void TweenFactory::Start() {
    if (!state.entity.IsAlive()) {  // its slot may be another entity's by now
        // A failed start gives the builder back too, and drops its steps.
        Release(*this);
        throw std::logic_error("A chain of tweens was started twice, or after its entity was destroyed");
    }
    // The timeline gets its own shares in the steps, so clearing the builder's list in `Release`
    // does not end them.
    state.entity.AddComponent<TweenComp>().Join(tweens, state.currentTime);
    if (state.isLocal) state.entity.AddComponent<LocalTweenComp>();
    Release(*this);
}

}  // namespace Brolt::Tween
