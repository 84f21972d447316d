/*
 * Carries out calls that are held as data. The receiver is looked up when the call runs, as a
 * singleton by class name or else through the reference, and the operation then goes by name to
 * one component or to all those of an object that know it.
 */
#include "platform/scene/calls.hpp"

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {
namespace {

/// False when nothing there knows the operation.
bool answer(Object& object, const std::vector<Component*>& components, const Call& call) {
    bool answered = false;
    for (Component* component : components) {
        // Asking first keeps Component::call from reporting a fault for each component that lacks
        // the operation.
        if (!component->type().findOperation(call.operation)) continue;
        component->call(call.operation, call.arguments);
        answered = true;
    }
    // A component's own SetActive takes precedence; the object's is used only when none answered
    // and there is exactly one argument.
    if (answered || call.operation != "SetActive" || call.arguments.size() != 1) return answered;
    object.setActive(call.arguments[0].flag());
    return true;
}

std::string fullName(const Call& call) {
    return (call.className.empty() ? Value(call.target).toString() : call.className) + '.' + call.operation;
}

}  // namespace

void Call::operator()() const {
    Referable* receiver = className.empty() ? target.target() : scene().instance(className);
    bool answered = false;
    if (auto* component = dynamic_cast<Component*>(receiver)) {
        answered = answer(component->object(), {component}, *this);
    } else if (auto* object = dynamic_cast<Object*>(receiver)) {
        // A copy, because an operation may add a component.
        answered = answer(*object, std::vector(object->components()), *this);
    }
    // A null receiver fails both casts and so is reported here too.
    if (!answered) reportFault("nothing answers the call " + fullName(*this));
}

void run(Calls calls) {  // NOLINT(performance-unnecessary-value-param): the copy outlives the owner.
    for (const Call& call : calls) call();
}

Value Codec<Call>::show(const Call& call) {
    // Mirrors the two written forms: Nudge on the class Lever with the argument 5 shows as
    // {Lever.Nudge: [5]}, and without arguments as plain text.
    if (call.arguments.empty()) return fullName(call);
    return Value::Map{{fullName(call), call.arguments}};
}

}  // namespace quendral
