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
        State& state = states.at(fromState);
        state.actions.insert_or_assign(action, toState);
        state.transitionCallbacks.insert_or_assign(action, std::move(OnTransition));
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
        const auto found = state.actions.find(action);
        if (found == state.actions.end()) return false;

        const TState target = found->second;
        const TransitionCallback callback = state.transitionCallbacks.at(action);  // a copy: it may replace itself
        if (callback) callback(currentState, target);
        currentState = target;
        return true;
    }

private:
    struct State {
        std::map<TAction, TState> actions;  // where each leads
        std::map<TAction, TransitionCallback> transitionCallbacks;
    };

    std::map<TState, State> states;
};

}  // namespace BroltLib::DataStructures
