/*
 * Turns the names in an authored controller into indices, so that states, parameters and targets
 * can be reached by position while playing. `OnLoaded` does it in a fixed order: parameters first,
 * then for each layer the ids and track bindings of all its states, and last the links between
 * them. `LinkStates` needs both earlier steps, because it looks up parameters and finds states by
 * id. One list of targets serves all layers, so a target index means the same object in each.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/TwinName.h"

namespace Engine {
namespace {

int StateNamed(const AnimatorController::Layer& layer, const std::string& name) {
    const int state = layer.FindState(Animator::StringToHash(name));
    // A misspelt name thus stops the loading instead of surfacing when the state is due.
    if (state < 0) throw std::invalid_argument("the layer has no state " + name);
    return state;
}

}  // namespace

void AnimatorController::Transition::Fields(FieldVisitor& field) {
    field.Required("to", to);
    field.Required("when", when);
    field("above", above);
    field("below", below);
}

AnimatorController::State::State() = default;

void AnimatorController::State::Fields(FieldVisitor& field) {
    field.Required("clip", clip);
    field("mirror", mirror);
    field("fade", fade);
    field("next", next);
    field("transitions", transitions);
}

void AnimatorController::Layer::Fields(FieldVisitor& field) {
    field("weight", weight);
    field.Required("states", states);
}

int AnimatorController::Layer::FindState(int id) const {
    // The entries are pairs of name and state, hence the projection. The result is a position in
    // `states`, not an id.
    const auto found = std::ranges::find(states, id, [](const auto& entry) { return entry.second.id; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorController::Fields(FieldVisitor& field) {
    // Called directly rather than as a named field, so the base layer's `weight` and `states`
    // stand beside `layers` in the authored data.
    baseLayer.Fields(field);
    field("layers", upperLayers);
    field("parameters", values);
    field("triggers", triggers);
}

void AnimatorController::OnLoaded() {
    // Values come before triggers and the lookup takes the first match, so a name in both lists is
    // found as a value.
    for (const auto& [key, value] : values) parameters.push_back({Animator::StringToHash(key), value, false});
    for (const std::string& key : triggers) parameters.push_back({Animator::StringToHash(key), 0, true});

    layers = upperLayers;
    // The base layer becomes layer 0, and the first of the authored `layers` becomes layer 1. This
    // has to precede the loop, since inserting would invalidate its references.
    layers.insert(layers.begin(), baseLayer);
    for (Layer& layer : layers) {
        if (layer.states.empty()) throw std::invalid_argument("a layer needs a state");
        for (auto& [key, state] : layer.states) {
            state.id = Animator::StringToHash(key);
            BindTracks(state, layer);
        }
        LinkStates(layer);
    }
}

int AnimatorController::ParameterIndex(int id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    if (found == parameters.end()) throw std::invalid_argument("the animator controller has no such parameter");
    return static_cast<int>(found - parameters.begin());
}

void AnimatorController::BindTracks(State& state, Layer& layer) {
    const Named<AnimationTrack>& tracks = state.clip->tracks;
    for (const auto& [target, track] : tracks) {
        const std::string twin = TwinName(target);
        // The binding points at the track inside the clip, which the state's shared pointer keeps
        // alive. In a mirrored state the track for "Arm_L" moves "Arm_R", and is itself played
        // mirrored.
        Bind({&track, 0, track.phase, state.mirror}, state.mirror ? twin : target, state, layer);

        const bool twinHasTrack = std::ranges::any_of(tracks, [&](const auto& entry) { return entry.first == twin; });
        // A name without a side is its own twin, so it counts as having a track and gets one
        // binding only.
        if (track.twin == AnimationTrack::NoTwin || twinHasTrack) continue;
        // One track serves both sides, the second shifted in phase: with phase 0.1 and twin 0.5,
        // "Arm_L" plays at 0.1 and "Arm_R" mirrored at 0.6. In a mirrored state the sides swap.
        Bind({&track, 0, track.phase + track.twin, !state.mirror}, state.mirror ? target : twin, state, layer);
    }
}

void AnimatorController::Bind(Binding binding, const std::string& target, State& state, Layer& layer) {
    auto found = std::ranges::find(targets, target, &Target::name);
    if (found == targets.end()) found = targets.insert(found, {target});
    // The flags gather over all clips and layers: each says whether at least one track moves that
    // part of the target.
    found->position |= !binding.track->position.empty();
    found->rotation |= !binding.track->rotation.empty();
    found->scale |= !binding.track->scale.empty();

    // Taken after the insertion, which may move the vector. Targets are only ever appended, so
    // indices handed out earlier stay valid.
    binding.target = static_cast<int>(found - targets.begin());
    state.bindings.push_back(binding);
    // Several states of a layer often move the same target, which is listed once.
    if (std::ranges::count(layer.targets, binding.target) == 0) layer.targets.push_back(binding.target);
}

void AnimatorController::LinkStates(Layer& layer) const {
    for (auto& [key, state] : layer.states) {
        // Without a `next`, `nextState` keeps its -1.
        if (!state.next.empty()) state.nextState = StateNamed(layer, state.next);
        for (Transition& transition : state.transitions) {
            transition.state = StateNamed(layer, transition.to);
            transition.parameter = ParameterIndex(Animator::StringToHash(transition.when));
        }
    }
}

}  // namespace Engine
