/*
 * Switches components on and off and runs their operations by name, at once or after a delay.
 * Names go through the component's ClassInfo, and an unknown name, a wrong argument count or a
 * refused value is reported as a fault rather than thrown. Delayed calls and routines are passed
 * to the scheduler, changes of the enabled flag to the lifecycle. Calls by name need type_, which
 * ClassInfo::instantiate sets.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/classes.hpp"
#include "platform/scene/lifecycle.hpp"
#include "platform/scene/scheduler.hpp"

namespace quendral {
namespace {

/// Its address is the component's, so that writing it runs the hooks.
constexpr FieldType enabledField{
    [](void* component, const Value& value, const Scope&) {
        static_cast<Component*>(component)->setEnabled(value.flag());
    },
    [](const void* component) { return Value(static_cast<const Component*>(component)->enabled()); },
    {},
    false};

std::string fullName(const ClassInfo& type, std::string_view operation) { return (type.name + '.').append(operation); }

// A null result has already been reported, so callers just stop.
const Operation* checkedOperation(const ClassInfo& type, std::string_view name, std::size_t arguments) {
    const Operation* operation = type.findOperation(name);
    if (operation && operation->arguments == arguments) return operation;
    reportFault(operation ? fullName(type, name) + " takes " + std::to_string(operation->arguments) +
                                " arguments, not " + std::to_string(arguments)
                          : "the operation " + fullName(type, name) + " does not exist");
    return nullptr;
}

}  // namespace

Component::Component() { addField("enabled", this, enabledField); }

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before the component is on an object, as in a variant's set-up, only the flag is stored.
    if (object_) lifecycle().refresh(*this);
}

void Component::call(std::string_view operation, const Value::List& arguments) {
    const Operation* body = checkedOperation(*type_, operation, arguments.size());
    // A component whose reference tests false is skipped without a report.
    if (!body || !AnyRef(this)) return;
    try {
        // Arguments are read inside run, so a BadValue may come from them or from the operation
        // itself; other exceptions pass through.
        body->run(*this, arguments);
    } catch (const BadValue& error) {
        reportFault(fullName(*type_, operation) + ": " + error.what());
    }
}

void Component::invoke(std::string_view operation, double delay) {
    // Only an operation without arguments can be delayed, because none are kept with the timed
    // call.
    if (const Operation* body = checkedOperation(*type_, operation, 0)) scheduler().callLater(*this, *body, delay);
}

void Component::cancelInvoke(std::string_view operation) {
    if (const Operation* body = checkedOperation(*type_, operation, 0)) scheduler().cancelCalls(*this, *body);
}

void Component::start(Routine routine) {
    // Being disabled does not prevent a start; only an inactive object or a component that is
    // ending does.
    if (object_->activeInHierarchy() && !life_.ending) scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (life_.startedRoutines) scheduler().stopRoutines(*this);
}

Extension& Component::extension(std::string_view name) {
    // Extensions are stored without names, so this counts along the walk that instantiate made:
    // with two on the class and one on its base, the base's is the third.
    auto extension = extensions_.begin();
    for (const ClassInfo* type = type_; type; type = type->base) {
        for (const auto& [extensionName, make] : type->extensions) {
            if (extensionName == name) return **extension;
            ++extension;
        }
    }
    throw std::logic_error("the extension " + std::string(name) + " is not registered");
}

}  // namespace quendral
