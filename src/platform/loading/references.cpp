// Turns the names in the world files into handles and calls.
#include "platform/loading/references.hpp"

#include "platform/loading/assets.hpp"
#include "platform/scene/calls.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;

// Kept in the engine so that names and calls last between the steps of a load. `Codec<Call>::read`
// adds to `uncheckedCalls` and `checkCallArguments` empties it; `forgetNames` drops both together,
// along with calls left from a load that stopped midway.
struct LoadedNames : System {
    ObjectNames names;
    std::vector<std::pair<Call, const Operation*>> uncheckedCalls;
};

AnyRef requirePart(Object& object, std::string_view className, const Value& reference) {
    Referable* part = partOf(object, className);
    if (!part) reference.refuse("'" + excerpt(object.name) + "' has no " + std::string(className));
    return part;
}

// A handle to an object, or to a component of another class, stands for the part of the wanted
// class on that same object. Assets have no object to search, so their own class must match. A
// handle whose target is gone gives an empty reference, not a mistake.
AnyRef convertHandle(const Value& handle, std::string_view className) {
    Referable* target = handle.reference().target();
    if (!target) return {};
    if (auto* object = dynamic_cast<Object*>(target)) return requirePart(*object, className, handle);
    if (auto* component = dynamic_cast<Component*>(target)) {
        return component->type().isA(className) ? target : requirePart(component->object(), className, handle);
    }
    if (!isAssetOf(*target, className)) handle.refuse("expected a " + std::string(className));
    return target;
}

/// Fills in the call's target and gives its operation.
const Operation& aim(Call& call, const Value& target, const Scope& scope) {
    // Static because its address goes into `uncheckedCalls` and is used after this call has
    // returned.
    static const Operation setActive{.arguments = 1, .check = checkArguments<bool>};
    const ClassInfo* type = ClassInfo::find(target.text());
    if (type && type->singleton) {
        // A singleton comes before an object of the same name, but only if it has the operation;
        // otherwise the search goes on among the objects.
        if (const Operation* operation = type->findOperation(call.operation)) {
            call.className = type->name;
            return *operation;
        }
    }
    Object* object = findObject(target, scope.from);
    if (!object && !(type && type->singleton)) {
        target.refuse("there is no object or singleton '" + excerpt(target.text()) + "'" +
                      objectNames().alike(target.text()));
    }
    if (object) {
        // The target is the object even when a component has the operation; the first component
        // that has it decides the arguments. `SetActive` is answered ahead of them, so no
        // component can take it over.
        call.target = object;
        if (call.operation == "SetActive") return setActive;
        for (const Component* component : object->components()) {
            if (const Operation* operation = component->type().findOperation(call.operation)) return *operation;
        }
    }
    target.refuse("'" + excerpt(object ? object->name : type->name) + "' has no operation '" + excerpt(call.operation) +
                  "'");
}

}  // namespace

ObjectNames& objectNames() { return engine().system<LoadedNames>().names; }

void forgetNames() { engine().system<LoadedNames>() = {}; }

Object* findObject(const Value& reference, Object* from) {
    if (Object* object = objectNames().find(reference, from)) return object;
    // Those that outlived an earlier load are known to the scene alone.
    return scene().lookUp(spelling(reference));
}

Object& requireObject(const Value& reference, Object* from) {
    Object* object = findObject(reference, from);
    if (!object) {
        const std::string name = spelling(reference);
        reference.refuse("there is no object '" + excerpt(name) + "'" + objectNames().alike(name));
    }
    return *object;
}

Referable* partOf(Object& object, std::string_view className) {
    if (className == typeName<Object>()) return &object;
    return object.find(className);
}

AnyRef Scope::resolve(const Value& name, std::string_view className) const {
    if (name.is(Kind::Nothing)) return {};
    if (name.is(Kind::Reference)) return convertHandle(name, className);
    if (isAssetClass(className)) return &requireAsset(className, name);
    return requirePart(requireObject(name, from), className, name);
}

Call Codec<Call>::read(const Value& value, const Scope& scope) {
    const bool hasArguments = value.is(Kind::Map);
    if (hasArguments && value.map().size() != 1) value.refuse("a call is written {Target.Operation: arguments}");
    const std::string& written = hasArguments ? value.map()[0].first : value.text();
    const Value given = hasArguments ? value.map()[0].second : Value();

    Call call;
    // The last dot divides them: "Yard.Gate.Open" calls Open on "Yard.Gate". Without a dot, `npos
    // + 1` wraps to 0, so all of "Open" is the operation and the target is ".", which
    // `NameIndex::find` takes as `scope.from`.
    const std::size_t dot = written.rfind('.');
    call.operation = written.substr(dot + 1);
    const Value target = dot == std::string::npos ? "." : written.substr(0, dot);
    const Operation& operation = aim(call, target.withOrigin(value.origin()), scope);
    const std::size_t wanted = operation.arguments;

    call.arguments = given.oneOrMany();
    // A single argument may itself be a list, such as a vector, or nothing.
    if (hasArguments && wanted == 1 && call.arguments.size() != 1) call.arguments = {given};
    if (call.arguments.size() != wanted) {
        value.refuse("'" + excerpt(call.operation) + "' takes " + std::to_string(wanted) + " argument(s), not " +
                     std::to_string(call.arguments.size()));
    }
    // Only their number is settled so far; their values wait for `checkCallArguments`.
    if (wanted > 0) engine().system<LoadedNames>().uncheckedCalls.emplace_back(call, &operation);
    return call;
}

void checkCallArguments() {
    // The list is emptied before the first check, so a refusal midway leaves nothing behind for a
    // later run.
    for (const auto& [call, operation] : std::exchange(engine().system<LoadedNames>().uncheckedCalls, {})) {
        // `aim` sets `className` for a singleton and `target` for an object, not both, so a
        // singleton's object is looked up only here.
        const Component* singleton = scene().instance(call.className);
        Object* receiver = singleton ? &singleton->object() : static_cast<Object*>(call.target.target());
        operation->check(call.arguments, {receiver});
    }
}

}  // namespace quendral
