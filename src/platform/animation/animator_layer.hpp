// Where one layer of an animator is in its states.
#pragma once

#include "platform/animation/state_graph.hpp"

namespace quendral {

class AnimatorLayer {
public:
    explicit AnimatorLayer(StateGraph graph);

    const StateGraph& graph() const { return graph_; }
    const GraphState& state() const { return graph_.states[current_]; }
    /// The normalised time that it would have after that many more seconds.
    double timeAfter(double seconds) const;
    bool inTransition() const { return transitionLeft_ > timeTolerance; }

    /// It has something to do at its next turn.
    bool restless() const;
    /// It has something to do that will come to an end.
    bool busy() const;

    /// Hooks, pose and events follow at the next turn.
    void enter(const GraphState& state, double time);
    void reset();
    void turn(Animator& animator, double seconds);
    /// Lets time pass in which it had nothing to do.
    void skip(double seconds) { time_ = timeAfter(seconds); }

private:
    bool ended() const { return time_ >= 1 - timeTolerance; }
    bool awaitsEnd() const;
    const Transition* dueTransition() const;
    bool announceEntry(Animator& animator);

    StateGraph graph_;
    std::size_t current_ = 0;
    double time_ = 0;
    double transitionLeft_ = 0;
    bool fresh_ = true;  ///< Entered, and not yet posed.
    unsigned entries_ = 0;
    StateHook* openHook_ = nullptr;  ///< Has heard of an entry and not yet of the exit.
};

}  // namespace quendral
