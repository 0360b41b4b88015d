#pragma once

#include <functional>
#include <map>
#include <stdexcept>

namespace BroltLib::DataStructures {

/// A table of states and of the actions that lead from one to another.
template <class TState, class TAction>
class SimpleStateMachine {
public:
    using TransitionCallback = std::function<void(TState from, TState to)>;

    TState currentState{};

    void AddState(const TState& state) {
        if (!states.try_emplace(state).second) throw std::invalid_argument("The state was added before");
    }

    void AddTransition(const TState& fromState, const TState& toState, const TAction& action,
                       TransitionCallback OnTransition = {}) {
        states.at(fromState).insert_or_assign(action, Transition{toState, std::move(OnTransition)});
    }

    /// From every state added so far, except `toState` itself.
    void AddTransitionFromAnyState(const TState& toState, const TAction& action,
                                   const TransitionCallback& OnTransition = {}) {
        for (const auto& entry : states) {
            if (entry.first != toState) AddTransition(entry.first, toState, action, OnTransition);
        }
    }

    /// False when the current state has no such action. The callback runs before the state changes.
    bool Action(const TAction& action) {
        const State& state = states.at(currentState);
        const auto found = state.find(action);
        if (found == state.end()) return false;

        const Transition transition = found->second;  // a copy: the callback may replace it
        if (transition.callback) transition.callback(currentState, transition.target);
        currentState = transition.target;
        return true;
    }

private:
    struct Transition {
        TState target;
        TransitionCallback callback;
    };
    using State = std::map<TAction, Transition>;

    std::map<TState, State> states;
};

}  // namespace BroltLib::DataStructures
