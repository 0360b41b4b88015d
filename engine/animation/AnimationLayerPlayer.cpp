/*
 * Plays one layer: `Advance` moves the clock and changes state, then `BlendInto` samples the state
 * and lays the result over the pose it is given. `changed` gathers whatever would alter that
 * result until `BlendInto` clears it. `ownPose` keeps the last sample, from which the next fade
 * starts.
 */
#include "engine/animation/AnimationLayerPlayer.h"

#include <stdexcept>

namespace Engine {

AnimationLayerPlayer::AnimationLayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer)
    : controller(&controller), layer(&layer), weight(Clamp01(layer.weight)) {}

int AnimationLayerPlayer::StateIndex(int id) const {
    if (!HasState(id)) throw std::invalid_argument("the animator has no such state");
    return layer->FindState(id);
}

void AnimationLayerPlayer::SetWeight(float value) {
    changed |= Clamp01(value) != weight;
    weight = Clamp01(value);
}

void AnimationLayerPlayer::FadeTo(int index) {
    // `CutTo` goes first: it resets `fadeLeft`, and makes `State()` the new state, whose `fade`
    // counts. `ownPose` still shows the old one. If nothing has been sampled yet, the change is a
    // plain cut.
    CutTo(index, 0);
    fadingPose = ownPose;
    if (!fadingPose.empty()) fadeLeft = State().fade;
}

void AnimationLayerPlayer::CutTo(int index, float normalizedTime) {
    state = index;
    time = normalizedTime;
    fadeLeft = 0;
    changed = true;
}

void AnimationLayerPlayer::Advance(float deltaTime, std::span<float> parameters) {
    // Comes before the return below, so transitions are taken even while time stands still.
    TakeTransition(parameters);
    if (deltaTime == 0) return;

    const AnimationClip& clip = *State().clip;
    // A clip that does not loop gives the same pose once it is past its end and its fade is over.
    // Tested before the clock moves, so that the step across the end still counts.
    changed |= weight > 0 && (clip.loop || time < 1 || fadeLeft > 0 || deltaTime < 0);
    time += deltaTime / clip.length;
    fadeLeft = std::max(0.0f, fadeLeft - std::abs(deltaTime));
    if (time < 1 || State().nextState < 0) return;

    // Taken before `FadeTo` resets the clock. At 1.1 cycles a clip of 2 s has overrun by 0.2 s, so
    // a next clip of 0.5 s starts at 0.4.
    const double overrun = (time - 1) * clip.length;
    FadeTo(State().nextState);
    time = overrun / State().clip->length;
}

void AnimationLayerPlayer::BlendInto(std::span<PoseOffset> pose) {
    changed = false;
    if (weight == 0) return;

    Sample();
    for (const int target : layer->targets) {
        pose[target] = weight < 1 ? Lerp(pose[target], ownPose[target], weight) : ownPose[target];
    }
}

void AnimationLayerPlayer::TakeTransition(std::span<float> parameters) {
    for (const AnimatorController::Transition& transition : State().transitions) {
        float& value = parameters[transition.parameter];
        // Both bounds are exclusive, and the first transition in the list that fits wins.
        if (value <= transition.above || value >= transition.below) continue;

        if (controller->Parameters()[transition.parameter].trigger) value = 0;
        FadeTo(transition.state);
        return;
    }
}

void AnimationLayerPlayer::Sample() {
    const bool loop = State().clip->loop;
    ownPose.assign(controller->Targets().size(), {});
    for (const AnimatorController::Binding& binding : State().bindings) {
        // Only the fraction of the cycle counts: 2.75 with a phase of 0.5 gives 0.25. The
        // subtraction is done in double, before the float can lose digits.
        const double at = loop ? time + binding.phase - std::floor(time + binding.phase) : time;
        const PoseOffset offset = binding.track->Sample(static_cast<float>(at), loop);
        ownPose[binding.target] = binding.mirrored ? Mirrored(offset) : offset;
    }
    if (fadeLeft == 0) return;

    // With a fade of 0.4 s and 0.1 s left, the new state has a share of 0.75. The return above
    // also covers a fade of 0, which would divide by zero.
    const float faded = 1 - fadeLeft / State().fade;
    for (const int target : layer->targets) ownPose[target] = Lerp(fadingPose[target], ownPose[target], faded);
}

}  // namespace Engine
