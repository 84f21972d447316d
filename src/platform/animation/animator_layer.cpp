/*
 * Moves one layer through its states, turn by turn. Entering a state only records it and marks it
 * fresh; the next turn calls the hooks, begins the clip and plays the stretch of time that has
 * passed. Time is kept in clip lengths since the entry. Hooks and events may enter another state
 * in the middle of a turn, so the order of steps there matters.
 */
#include "platform/animation/animator_layer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.hpp"

namespace quendral {

AnimatorLayer::AnimatorLayer(StateGraph graph) : graph_(std::move(graph)) {}

double AnimatorLayer::timeAfter(double seconds) const {
    // A clip of 2 seconds at speed -0.5 gains 1 in 4 seconds; the direction is left to the
    // stretch.
    return time_ + seconds * std::abs(state().speed) / state().clip->length();
}

// Keeps even an empty clip's time running when a transition waits for its end.
bool AnimatorLayer::awaitsEnd() const {
    return !ended() && (std::ranges::any_of(state().transitions, &Transition::waitsForEnd) ||
                        std::ranges::any_of(graph_.fromAny, &Transition::waitsForEnd));
}

const Transition* AnimatorLayer::dueTransition() const {
    return inTransition() ? nullptr : graph_.transitionFrom(state(), ended());
}

bool AnimatorLayer::restless() const {
    const bool playing = !state().clip->empty() && (state().loop || !ended());
    return fresh_ || playing || inTransition() || awaitsEnd() || dueTransition();
}

bool AnimatorLayer::busy() const {
    const bool finite = !state().loop && state().speed != 0;
    const bool playing = !state().clip->empty() && (fresh_ || !ended());
    return (finite && (playing || awaitsEnd())) || inTransition() || dueTransition();
}

void AnimatorLayer::enter(const GraphState& state, double time) {
    // Works only for a state held in this layer's own graph.
    current_ = &state - graph_.states.data();
    time_ = time;
    transitionLeft_ = 0;
    fresh_ = true;
    ++entries_;
}

void AnimatorLayer::reset() {
    enter(graph_.states.front(), 0);
    // The open hook is dropped without hearing of an exit.
    openHook_ = nullptr;
}

/// False when a hook has played another state or switched the animator off.
bool AnimatorLayer::announceEntry(Animator& animator) {
    const unsigned entry = entries_;
    const auto undisturbed = [&] { return entries_ == entry && animator.running(); };
    if (StateHook* left = std::exchange(openHook_, nullptr)) left->exit(animator);
    if (!undisturbed()) return false;
    openHook_ = state().hook.get();
    if (openHook_) openHook_->enter(animator);
    return undisturbed();
}

void AnimatorLayer::turn(Animator& animator, double seconds) {
    // A state that was played shows its pose before anything leads away from it.
    if (const Transition* transition = fresh_ ? nullptr : dueTransition()) {
        transition->useUpTriggers();
        enter(graph_.states[transition->target], 0);
        // Must follow enter, which sets it to 0.
        transitionLeft_ = transition->duration;
    }
    if (fresh_ && !announceEntry(animator)) return;

    const Stretch stretch{time_, timeAfter(seconds), fresh_, state().speed < 0, state().loop};
    // Taken before the time moves on, so the turn that reaches the end still plays its last
    // stretch.
    const bool finished = !fresh_ && !state().loop && ended();
    time_ = stretch.to;
    transitionLeft_ -= seconds;
    // Cleared before the clip plays: an event may enter a new state, whose mark must survive.
    if (std::exchange(fresh_, false)) state().clip->begin(stretch.backward);
    if (!finished) state().clip->play(stretch);
}

}  // namespace quendral
