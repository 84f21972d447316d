/*
 * Reads an animator's parameters and layers into graphs, and picks the transition that a state
 * should take. Reading goes over the layers twice with one reader: first each layer's clips are
 * gathered, then states and transitions are built, with clips looked up by state name and targets
 * turned into indices. Conditions point straight at elements of the parameter vector, so it must
 * outlive the graphs and must not reallocate once they are read. In play, testing a transition
 * changes nothing; using up its triggers is a separate call.
 */
#include "platform/animation/state_graph.hpp"

#include <algorithm>
#include <map>
#include <sstream>

namespace quendral {
namespace {

using Comparison = bool (*)(double, double);

// readCondition looks for each sign with a space on both sides, so "<" is not found inside "<="
// and the order of the map doesn't matter.
const std::map<std::string, Comparison> comparisons{
    {"==", [](double a, double b) { return a == b; }}, {"!=", [](double a, double b) { return a != b; }},
    {"<", [](double a, double b) { return a < b; }},   {">", [](double a, double b) { return a > b; }},
    {"<=", [](double a, double b) { return a <= b; }}, {">=", [](double a, double b) { return a >= b; }},
};

bool isTrigger(const Condition& condition) { return condition.parameter->kind == Parameter::Kind::Trigger; }

// Text without the separator comes back as one piece, and empty pieces are kept. The separator
// must not be empty, or the loop would never end.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

class GraphReader {
public:
    GraphReader(Parameters& parameters, Object& self) : parameters_(parameters), self_(self) {}

    /// All layers' clips come first, so that a state can borrow one that is written after it.
    void readClips(const Value& layer) {
        layer.allowKeys({"states", "any"});
        // A graph starts in its first state, so a layer without one would have nowhere to begin.
        if (layer.at("states").map().empty()) layer.at("states").refuse("a layer needs a state");
        for (const auto& [name, written] : layer.at("states").map()) {
            const Value state = orEmpty(written);
            if (state.find("clip")) {
                state.allowKeys({"clip", "speed", "loop", "to", "then", "hook"});
            } else {
                // Only a state without `clip` may have keys that describe one, and only such a
                // state is recorded. Borrowing from a state that itself borrows is therefore
                // refused in clipOf. The layer's address is kept to tell layers apart, so the
                // layers must stay where they are until the graphs are read.
                state.allowKeys({"length", "linear", "tracks", "events", "speed", "loop", "to", "then", "hook"});
                clips_.push_back({&layer, name, std::make_shared<Clip>(state, self_)});
            }
        }
    }

    StateGraph readGraph(const Value& layer) {
        // indexOf and clipOf work on this layer, so it must be set before any state is read.
        layer_ = &layer;
        StateGraph graph;
        // States are added in the order of the map, which is what lets indexOf use a position in
        // the map as an index into `states`.
        for (const auto& [name, state] : layer.at("states").map()) {
            graph.states.push_back(readState(name, orEmpty(state)));
        }
        graph.fromAny = readTransitions(layer.find("any"));
        return graph;
    }

private:
    struct NamedClip {
        const Value* layer;
        std::string state;
        std::shared_ptr<Clip> clip;
    };

    // A state may be written as a bare name with nothing after it; it then counts as a map without
    // keys.
    static Value orEmpty(const Value& state) { return state.is(Value::Kind::Nothing) ? Value{Value::Map{}} : state; }

    GraphState readState(const std::string& name, const Value& written) const {
        const Value* borrowed = written.find("clip");
        GraphState state{.name = name, .clip = clipOf(borrowed ? borrowed->text() : name, written)};
        if (const Value* speed = written.find("speed")) state.speed = speed->number();
        if (const Value* loop = written.find("loop")) state.loop = loop->flag();
        state.transitions = readTransitions(written.find("to"));
        // `then` becomes a transition without conditions that waits for the end. It is added after
        // those of `to`, and as the first that holds is taken, it applies only when none of them
        // does.
        if (const Value* then = written.find("then")) {
            state.transitions.push_back({.target = indexOf(then->text(), *then), .waitsForEnd = true});
        }
        if (const Value* hook = written.find("hook")) {
            state.hook = StateHook::make(hook->text());
            if (!state.hook) hook->refuse("unknown state hook '" + excerpt(hook->text()) + "'");
        }
        return state;
    }

    // A clip of the layer being read wins over one of the same name elsewhere; otherwise the
    // earliest layer's is taken. If layers 0 and 1 both have "idle", layer 1 gets its own and
    // layer 2, without one, gets that of layer 0. Borrowers share the same Clip object, including
    // what its tracks remember of a run.
    std::shared_ptr<Clip> clipOf(const std::string& state, const Value& place) const {
        std::shared_ptr<Clip> found;
        for (const NamedClip& each : clips_) {
            if (each.state == state && (!found || each.layer == layer_)) found = each.clip;
        }
        if (!found) place.refuse("no state '" + excerpt(state) + "' with a clip of its own");
        return found;
    }

    std::size_t indexOf(const std::string& state, const Value& place) const {
        const Value::Map& states = layer_->at("states").map();
        const auto found = std::ranges::find(states, state, &Value::Map::value_type::first);
        if (found == states.end()) place.refuse("unknown state '" + excerpt(state) + "'");
        return found - states.begin();
    }

    std::vector<Transition> readTransitions(const Value* targets) const {
        std::vector<Transition> transitions;
        for (const auto& [target, ways] : entriesOf(targets)) {
            // An empty list would otherwise yield no transition at all, and the mistake would go
            // unnoticed.
            if (ways.oneOrMany().empty()) ways.refuse("the transition to '" + excerpt(target) + "' needs a condition");
            // Each way becomes a transition of its own, so several ways to one target are
            // alternatives, while " and " joins conditions within a way.
            for (const Value& way : ways.oneOrMany()) transitions.push_back(readTransition(target, way));
        }
        return transitions;
    }

    Transition readTransition(const std::string& target, const Value& way) const {
        Transition transition{.target = indexOf(target, way)};
        const bool detailed = way.is(Value::Kind::Map);
        if (detailed) {
            way.allowKeys({"when", "duration"});
            if (const Value* duration = way.find("duration")) transition.duration = duration->number();
        }
        const Value& when = detailed ? way.at("when") : way;
        // "speed > 0.5 and end" gives one condition and sets `waitsForEnd`; "end" is thus a
        // reserved word, not a parameter.
        for (const std::string& clause : split(when.text(), " and ")) {
            if (clause == "end") {
                transition.waitsForEnd = true;
            } else {
                transition.conditions.push_back(readCondition(clause, when));
            }
        }
        return transition;
    }

    // "not grounded" becomes grounded == 0, a bare "grounded" becomes grounded != 0, and "speed >=
    // 2" compares with the number.
    Condition readCondition(const std::string& clause, const Value& place) const {
        if (clause.starts_with("not ")) return {parameter(clause.substr(4), place), comparisons.at("=="), 0};
        for (const auto& [sign, compare] : comparisons) {
            const std::vector<std::string> sides = split(clause, " " + sign + " ");
            if (sides.size() != 2) continue;
            std::istringstream text(sides[1]);
            double operand = 0;
            // The number must take up the whole side: in "2x" the x is left unread, so eof is not
            // reached and the text is refused.
            if (!(text >> operand) || !text.eof()) place.refuse("'" + excerpt(sides[1]) + "' is not a number");
            return {parameter(sides[0], place), compare, operand};
        }
        return {parameter(clause, place), comparisons.at("!="), 0};
    }

    Parameter* parameter(const std::string& name, const Value& place) const {
        const auto found = std::ranges::find(parameters_, name, &Parameter::name);
        if (found == parameters_.end()) place.refuse("unknown parameter '" + excerpt(name) + "'");
        return &*found;
    }

    Parameters& parameters_;
    Object& self_;
    const Value* layer_ = nullptr;
    std::vector<NamedClip> clips_;
};

}  // namespace

bool Transition::holds(bool ended) const {
    const auto met = [](const Condition& each) { return each.compare(each.parameter->value, each.operand); };
    // With no conditions all_of is true, so a `then` transition holds as soon as the state has
    // ended.
    return (ended || !waitsForEnd) && std::ranges::all_of(conditions, met);
}

bool Transition::triggered() const { return std::ranges::any_of(conditions, isTrigger); }

// Kept apart from `holds`, so that merely testing a transition doesn't spend its triggers. Flags
// and numbers keep their values.
void Transition::useUpTriggers() const {
    for (const Condition& condition : conditions) {
        if (isTrigger(condition)) condition.parameter->value = 0;
    }
}

const GraphState* StateGraph::find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &GraphState::name);
    return found == states.end() ? nullptr : &*found;
}

// Transitions from any state go before the state's own, and within each list the first that holds
// wins. The state is compared by address, so it must be an element of this graph's `states` and
// not a copy. A transition from any state back to the current one counts only if it has a trigger
// among its conditions.
const Transition* StateGraph::transitionFrom(const GraphState& state, bool ended) const {
    for (const Transition& transition : fromAny) {
        // A condition that goes on holding must not restart its own target at every turn.
        const bool leadsOn = &states[transition.target] != &state || transition.triggered();
        if (leadsOn && transition.holds(ended)) return &transition;
    }
    for (const Transition& transition : state.transitions) {
        if (transition.holds(ended)) return &transition;
    }
    return nullptr;
}

Parameters readParameters(const Value& parameters) {
    Parameters result;
    for (const auto& [name, initial] : entriesOf(&parameters)) {
        if (initial.is(Value::Kind::Bool)) {
            // Flags are kept as 1 or 0, so that one set of comparisons between doubles serves each
            // kind of parameter.
            const double value = initial.flag() ? 1 : 0;
            result.push_back({name, Parameter::Kind::Flag, value, value});
        } else if (initial.is(Value::Kind::Number)) {
            result.push_back({name, Parameter::Kind::Number, initial.number(), initial.number()});
        } else if (initial.is(Value::Kind::Text) && initial.text() == "trigger") {
            result.push_back({name, Parameter::Kind::Trigger, 0, 0});
        } else {
            initial.refuse("a parameter is true, false, a number or 'trigger'");
        }
    }
    return result;
}

std::vector<StateGraph> readGraphs(const Value::List& layers, Parameters& parameters, Object& self) {
    GraphReader reader(parameters, self);
    for (const Value& layer : layers) reader.readClips(layer);
    std::vector<StateGraph> graphs;
    for (const Value& layer : layers) graphs.push_back(reader.readGraph(layer));
    return graphs;
}

}  // namespace quendral
