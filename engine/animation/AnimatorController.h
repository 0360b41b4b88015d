#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// The states that an animator can play, in layers, and what leads from one to another.
class AnimatorController final : public Asset {
public:
    /// Taken while the parameter lies strictly between the limits; by default, while it is positive or set.
    struct Transition {
        void Fields(FieldVisitor& field);

        std::string to;
        std::string when;
        float above = 0;
        float below = INFINITY;

        // Worked out on loading.
        int state = 0;
        int parameter = 0;
    };

    /// A track, and the one of `targets` that it moves.
    struct Binding {
        const AnimationTrack* track;
        int target;
        float phase;
        bool mirrored;
    };

    struct State {
        State();  // out of line, so that `Named<State>` below may be made before this class is complete
        void Fields(FieldVisitor& field);

        std::shared_ptr<AnimationClip> clip;
        /// Plays the clip with left and right exchanged.
        bool mirror = false;
        float fade = 0.15f;  ///< seconds in which it takes over from the pose before
        /// The state that follows when the clip has played once.
        std::string next;
        std::vector<Transition> transitions;

        // Worked out on loading.
        int id = 0;
        int nextState = -1;
        std::vector<Binding> bindings;
    };

    /// Starts in its first state. By its weight it replaces the layers below, on the targets that its clips move.
    struct Layer {
        void Fields(FieldVisitor& field);
        /// -1 when the layer has no state of that id.
        int FindState(int id) const;

        float weight = 1;
        Named<State> states;

        /// Worked out on loading.
        std::vector<int> targets;
    };

    /// An object that some clip moves. What no clip moves is left to others.
    struct Target {
        std::string name;
        bool position = false;
        bool rotation = false;
        bool scale = false;
    };

    struct Parameter {
        int id;
        float initialValue;
        bool trigger;
    };

    /// Authored: `states` of the base layer, further `layers`, `parameters` with their first values, and `triggers`.
    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;

    const std::vector<Layer>& Layers() const { return layers; }
    const std::vector<Target>& Targets() const { return targets; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    /// Throws std::invalid_argument when there is no parameter of that id.
    int ParameterIndex(int id) const;

private:
    void BindTracks(State& state, Layer& layer);
    void Bind(Binding binding, const std::string& target, State& state, Layer& layer);
    void LinkStates(Layer& layer) const;

    Layer baseLayer;
    std::vector<Layer> upperLayers;
    Named<float> values;
    std::vector<std::string> triggers;

    std::vector<Layer> layers;
    std::vector<Target> targets;
    std::vector<Parameter> parameters;
};

}  // namespace Engine
