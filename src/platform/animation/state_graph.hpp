// An animator's parameters, states and transitions, as the world files give them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.hpp"
#include "platform/animation/state_hook.hpp"

namespace quendral {

struct Parameter {
    enum class Kind { Flag, Number, Trigger };

    std::string name;
    Kind kind;
    double initial;
    double value;
};

using Parameters = std::vector<Parameter>;

struct Condition {
    Parameter* parameter;
    bool (*compare)(double value, double operand);
    double operand;
};

struct Transition {
    std::size_t target = 0;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    double duration = 0;

    bool holds(bool ended) const;
    bool triggered() const;
    void useUpTriggers() const;
};

struct GraphState {
    std::string name;
    std::shared_ptr<Clip> clip;
    double speed = 1;
    bool loop = false;
    std::vector<Transition> transitions;
    std::unique_ptr<StateHook> hook;
};

/// One layer's states; the first is the initial one.
struct StateGraph {
    std::vector<GraphState> states;
    std::vector<Transition> fromAny;

    const GraphState* find(std::string_view name) const;
    /// The transition to take from that state now, or null.
    const Transition* transitionFrom(const GraphState& state, bool ended) const;
};

Parameters readParameters(const Value& parameters);
/// Each layer is a map of `states` and `any`. The graphs point into the parameters.
std::vector<StateGraph> readGraphs(const Value::List& layers, Parameters& parameters, Object& self);

}  // namespace quendral
