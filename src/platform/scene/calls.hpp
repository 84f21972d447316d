// Calls written in the world files: on a button, at a waypoint, in a clip.
#pragma once

#include "platform/scene/fields.hpp"

namespace quendral {

/// Written "Target.Operation" or {Target.Operation: arguments}. The target is a singleton's class, found at
/// each call, or an object, whose components are asked; without one it is the object that holds the call.
/// Every object also answers to SetActive. Names and arguments are checked at load.
struct Call {
    AnyRef target;
    std::string className;
    std::string operation;
    Value::List arguments;

    void operator()() const;
};

using Calls = std::vector<Call>;

/// Runs them all, even when one of them replaces or destroys the list's owner.
void run(Calls calls);

template <> struct Codec<Call> {
    static Call read(const Value& value, const Scope& scope);
    static Value show(const Call& call);
};

}  // namespace quendral
