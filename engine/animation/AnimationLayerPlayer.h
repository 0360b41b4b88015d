#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// One animator's progress through one layer of its controller. States are counted within the layer.
class AnimationLayerPlayer {
public:
    AnimationLayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer);

    /// Throws std::invalid_argument when the layer has no state of that id.
    int StateIndex(int id) const;
    bool HasState(int id) const { return layer->FindState(id) >= 0; }
    const AnimatorController::State& State() const { return layer->states[state].second; }
    float NormalizedTime() const { return static_cast<float>(time); }

    float Weight() const { return weight; }
    void SetWeight(float value);

    void FadeTo(int index);
    void CutTo(int index, float normalizedTime);
    /// Takes the transitions that are due, and clears the triggers that they use.
    void Advance(float deltaTime, std::span<float> parameters);

    /// Whether `BlendInto` would give something else than the last time.
    bool Changed() const { return changed; }
    void BlendInto(std::span<PoseOffset> pose);

private:
    void TakeTransition(std::span<float> parameters);
    void Sample();

    const AnimatorController* controller;
    const AnimatorController::Layer* layer;
    int state = 0;
    double time = 0;  ///< in cycles; a float would grow coarse on a screen that is left open
    float weight;
    bool changed = true;

    /// Empty until first sampled.
    std::vector<PoseOffset> ownPose;
    /// A fade starts from the pose as it stood, so it can itself be interrupted without a jump.
    std::vector<PoseOffset> fadingPose;
    float fadeLeft = 0;
};

}  // namespace Engine
