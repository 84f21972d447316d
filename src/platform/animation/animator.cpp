// An animator with nothing to do sleeps: it takes no turns, and reads its time off the shared clock.
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator_layer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/readout.hpp"

namespace quendral {
namespace {

// Shared by all animators. An entry joins in Machine::wake and leaves in stepAnimators; until then
// it may be a reference that has gone null.
struct Animators : System {
    std::vector<Ref<Animator>> awake;
    double clock = 0;  ///< Game seconds up to the latest turn.
};

Animators& animators() { return engine().system<Animators>(); }

/// An operation's argument that the animator must know.
template <bool (Animator::*Has)(std::string_view) const> struct KnownName : std::string {};
using StateName = KnownName<&Animator::hasState>;
using ParameterName = KnownName<&Animator::hasParameter>;

}  // namespace

// Checks the name while the operation is being read, against the animator of the object that the
// scope comes from. A state that only a fallback supplies passes too, since hasState looks through
// the fallbacks.
template <bool (Animator::*Has)(std::string_view) const> struct Codec<KnownName<Has>> {
    static KnownName<Has> read(const Value& name, const Scope& scope) {
        if (!(scope.from->get<Animator>().*Has)(name.text())) {
            const std::string kind = std::is_same_v<KnownName<Has>, StateName> ? "state" : "parameter";
            name.refuse("the animator of " + excerpt(scope.from->name) + " has no " + kind + " '" +
                        excerpt(name.text()) + "'");
        }
        return {name.text()};
    }
};

// The values in written are filled through the declarations in the constructor; onLoaded turns
// them into parameters and layers.
struct Animator::Machine {
    explicit Machine(Animator& animator) : owner(animator) {}

    Animator& owner;
    struct {
        Value parameters, fallback, any, states, layers;
    } written;
    struct {
        Readout state, time, busy, values;
    } readouts;

    Parameters parameters;
    std::vector<AnimatorLayer> layers;
    // True while the owner has an entry in the awake list, so that it is never listed twice.
    bool listed = false;
    // The clock's reading when sleep began. Empty while awake, and also while disabled, when no
    // time passes for the layers.
    std::optional<double> asleepSince;

    void fault(const std::string& lacking) const {
        reportFault("the animator of " + owner.name() + " has no " + lacking);
    }

    // A negative speed counts as 0: the animator stands still and does not run backward.
    double scaled(double seconds) const { return seconds * std::max(owner.speed, 0.0); }
    // Asleep since 10 with the clock at 14 and a speed of 0.5, it has slept 2 seconds.
    double secondsSlept() const { return asleepSince ? scaled(animators().clock - *asleepSince) : 0; }

    // Gives the slept seconds to the layers, then forgets when sleep began, so that they are not
    // counted again. Does nothing to an animator that is not asleep.
    void catchUp() {
        for (AnimatorLayer& layer : layers) layer.skip(secondsSlept());
        asleepSince.reset();
    }

    // The listed flag is touched only if the owner is running. Waking a disabled animator
    // therefore leaves it off the list, and onEnable can still add it.
    void wake() {
        catchUp();
        if (owner.running() && !std::exchange(listed, true)) animators().awake.emplace_back(owner);
    }

    void turn() {
        for (AnimatorLayer& layer : layers) {
            // Asked again before each layer, because a hook or event of the layer before may have
            // switched the animator off.
            if (owner.running()) layer.turn(owner, scaled(deltaTime()));
        }
    }

    // Changes state as well as answering: whoever calls it must drop the animator from the list
    // when it returns false, or the flag and the list disagree. An animator that is not running
    // gets no start of sleep, so its time stands still.
    bool staysAwake() {
        listed = owner.running() && std::ranges::any_of(layers, &AnimatorLayer::restless);
        if (!listed && owner.running()) asleepSince = animators().clock;
        return listed;
    }

    // Brings both ways of writing an animator to one list of layers. States and any at the top
    // level become a single layer, and mixing them with layers is refused.
    Value::List writtenLayers() const {
        const Value& states = written.states;
        if (!written.layers.is(Value::Kind::Nothing)) {
            if (!states.is(Value::Kind::Nothing) || !written.any.is(Value::Kind::Nothing)) {
                written.layers.refuse("with layers, states and any belong inside each layer");
            }
            if (written.layers.list().empty()) written.layers.refuse("an animator needs a layer");
            return written.layers.list();
        }
        // A layer always has a current state, so an animator with nothing written gets one that
        // does nothing.
        const Value idle = Value::Map{{"Idle", Value{}}};
        return {Value{Value::Map{{"states", states.is(Value::Kind::Nothing) ? idle : states}, {"any", written.any}}}};
    }

    // Takes 0 up to the number of layers less one. Unlike the searches below, it treats -1 as a
    // fault.
    const AnimatorLayer* layerAt(int index) const {
        if (index >= 0 && index < std::ssize(layers)) return &layers[index];
        fault("layer " + std::to_string(index));
        return nullptr;
    }

    // Both pointers are set or both are null. They point into the layers, which are filled once in
    // onLoaded and must not be moved afterwards.
    struct Place {
        AnimatorLayer* layer = nullptr;
        const GraphState* state = nullptr;
    };

    // A negative index searches the layers in order and the first match wins; any other looks at
    // that layer alone and finds nothing if there is none.
    Place findExactly(std::string_view name, int index) {
        for (int i = 0; i < std::ssize(layers); ++i) {
            const GraphState* state = index < 0 || index == i ? layers[i].graph().find(name) : nullptr;
            if (state) return {&layers[i], state};
        }
        return {};
    }

    // An exact name wins. Otherwise the fallbacks are tried in order, and the first whose family
    // occurs anywhere in the name and whose state exists is taken: with "Walk" leading to "Idle",
    // "WalkLeft" finds "Idle".
    Place find(std::string_view name, int index) {
        Place place = findExactly(name, index);
        for (const auto& [family, state] : entriesOf(&written.fallback)) {
            if (!place.state && name.find(family) != std::string_view::npos) place = findExactly(state.text(), index);
        }
        return place;
    }

    // Reports a fault if nothing is found, but still returns the empty place, so callers must test
    // its state before using it.
    Place require(std::string_view name, int index) {
        const Place place = find(name, index);
        if (!place.state)
            fault("state '" + std::string(name) + "'" + (index > 0 ? " on layer " + std::to_string(index) : ""));
        return place;
    }

    void enter(const Place& place, double time) {
        // Comes before the layer's enter, because the slept seconds belong to the old state and
        // would otherwise be added to the new one's time.
        wake();
        place.layer->enter(*place.state, time);
    }

    Parameter* parameter(std::string_view name) {
        const auto found = std::ranges::find(parameters, name, &Parameter::name);
        if (found != parameters.end()) return &*found;
        fault("parameter '" + std::string(name) + "'");
        return nullptr;
    }

    // Values of all kinds are stored as numbers; those that are not of kind Number are shown as
    // true or false.
    Value shownParameters() const {
        Value::Map shown;
        for (const Parameter& each : parameters) {
            shown.emplace_back(each.name,
                               each.kind == Parameter::Kind::Number ? Value{each.value} : Value{each.value != 0});
        }
        return shown;
    }
};

// The machine is made first because the declarations refer to its members, which stay in place on
// the heap.
Animator::Animator() : machine_(std::make_unique<Machine>(*this)) {
    declare("keep", keepState);
    auto& written = machine_->written;
    declare("parameters", written.parameters);
    declare("fallback", written.fallback);
    declare("any", written.any);
    declare("states", written.states);
    declare("layers", written.layers);

    auto& readouts = machine_->readouts;
    // These readouts show the first layer only, the default of state().
    declare("state", readouts.state = {[this] { return state().name; }});
    declare("time", readouts.time = {[this] { return state().normalizedTime; }});
    declare("busy", readouts.busy = {[this] { return busy(); }});
    declare("values", readouts.values = {[this] { return machine_->shownParameters(); }});
}

// Defined here because the header knows Machine only by name, and the unique_ptr needs the whole
// type to delete it.
Animator::~Animator() = default;

void Animator::onLoaded() {
    Machine& machine = *machine_;
    // The order matters: the graphs are read against the parameters, and the fallbacks can be
    // checked only once the layers exist.
    machine.parameters = readParameters(machine.written.parameters);
    for (StateGraph& graph : readGraphs(machine.writtenLayers(), machine.parameters, object())) {
        machine.layers.emplace_back(std::move(graph));
    }
    for (const auto& [family, state] : entriesOf(&machine.written.fallback)) {
        // Looks for the exact name, so a fallback must lead to a real state and not to another
        // fallback.
        if (!machine.findExactly(state.text(), -1).state) state.refuse("unknown state '" + excerpt(state.text()) + "'");
    }
}

void Animator::onEnable() { machine_->wake(); }

// Settles the time up to now, so that the disabled time is not added later. The list entry stays
// until the next step; enabling again before then finds it still listed.
void Animator::onDisable() { machine_->catchUp(); }

void Animator::onDeactivate() {
    if (keepState) return;
    // Ends any sleep before the reset, or the slept seconds would later be added to the first
    // state.
    machine_->catchUp();
    for (Parameter& parameter : machine_->parameters) parameter.value = parameter.initial;
    for (AnimatorLayer& layer : machine_->layers) layer.reset();
}

// Compares the states found, not the names, so a name that falls back to the current state does
// not restart it either.
void Animator::play(std::string_view state, int layer) {
    const auto place = machine_->require(state, layer);
    if (place.state && place.state != &place.layer->state()) machine_->enter(place, 0);
}

// Enters even the current state again, and takes a negative time as 0.
void Animator::play(std::string_view state, int layer, double normalizedTime) {
    const auto place = machine_->require(state, layer);
    if (place.state) machine_->enter(place, std::max(normalizedTime, 0.0));
}

// Only a changed value wakes the animator, since only that can make a transition due in a sleeping
// layer.
void Animator::setFloat(std::string_view parameter, double value) {
    Parameter* found = machine_->parameter(parameter);
    if (found && std::exchange(found->value, value) != value) machine_->wake();
}

void Animator::setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
void Animator::setInt(std::string_view parameter, int value) { setFloat(parameter, value); }
// Stays at 1 until a transition uses it up, so setting it twice before then counts once.
void Animator::setTrigger(std::string_view parameter) { setFloat(parameter, 1); }

double Animator::getFloat(std::string_view parameter) const {
    const Parameter* found = machine_->parameter(parameter);
    return found ? found->value : 0;
}

bool Animator::getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
// Cuts off the fraction: 2.9 gives 2 and -2.9 gives -2.
int Animator::getInt(std::string_view parameter) const { return static_cast<int>(getFloat(parameter)); }

AnimatorState Animator::state(int layer) const {
    const AnimatorLayer* found = machine_->layerAt(layer);
    if (!found) return {};
    const GraphState& state = found->state();
    // A clip of 2 seconds at speed -0.5 takes 4. At speed 0 the clip's own length stands, which
    // avoids dividing by 0.
    const double length = state.clip->length() / (state.speed == 0 ? 1 : std::abs(state.speed));
    // Adds the slept time without waking the animator, so asking changes nothing.
    return {state.name, state.speed, found->timeAfter(machine_->secondsSlept()), length};
}

bool Animator::inTransition(int layer) const {
    const AnimatorLayer* found = machine_->layerAt(layer);
    return found && found->inTransition();
}

// With layer -1 it asks the first layer that has the state, even if a later one is in it.
bool Animator::isIn(std::string_view state, int layer) const {
    const auto place = machine_->require(state, layer);
    return place.state && place.state == &place.layer->state();
}

bool Animator::hasState(std::string_view state) const { return machine_->find(state, -1).state != nullptr; }

bool Animator::hasParameter(std::string_view parameter) const {
    return std::ranges::find(machine_->parameters, parameter, &Parameter::name) != machine_->parameters.end();
}

// At speed 0 nothing can reach its end, so even a transition does not count.
bool Animator::busy() const {
    return running() && speed > 0 && std::ranges::any_of(machine_->layers, &AnimatorLayer::busy);
}

bool anyAnimatorBusy() {
    return std::ranges::any_of(animators().awake, [](const Ref<Animator>& each) { return each && each->busy(); });
}

void stepAnimators() {
    Animators& all = animators();
    // By index: one that an event wakes joins the list, and has its turn in the same frame.
    for (std::size_t i = 0; i < all.awake.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The pointer is fetched anew by index because a turn can lengthen the list and move its
        // entries.
        if (Animator* animator = all.awake[i].get()) animator->machine_->turn();
    }
    // After the turns, so that an animator woken by one catches up to the start of this frame and
    // then takes the frame as its own turn. Before the sleep check, so that one falling asleep
    // does not count this frame twice.
    all.clock += deltaTime();
    std::erase_if(all.awake, [](const Ref<Animator>& each) { return !each || !each->machine_->staysAwake(); });
}

REGISTER(Animator) {
    // Goes through the play that takes a time, so the operation restarts a state that is already
    // current.
    type.operation("Play", [](Animator& animator, const StateName& state) { animator.play(state, -1, 0); });
    type.operation("SetBool",
                   [](Animator& animator, const ParameterName& name, bool on) { animator.setBool(name, on); });
    type.operation("SetInt", [](Animator& animator, const ParameterName& name, int to) { animator.setInt(name, to); });
    type.operation("SetTrigger", [](Animator& animator, const ParameterName& name) { animator.setTrigger(name); });
}

}  // namespace quendral
