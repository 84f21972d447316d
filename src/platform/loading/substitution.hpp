// Fills in what a world file leaves to be worked out: `$`, `if`, and `each` with `do`.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/value.hpp"

namespace quendral {

/// The variables of one prefab, file or round of an `each`. Keeps pointers to the names and formulas.
class Variables {
public:
    explicit Variables(Variables* outer = nullptr) : outer_(outer) {}

    void set(std::string_view name, Value value);
    /// Worked out at its first use, so that formulas may refer to each other in any order.
    void define(std::string_view name, const Value& formula);
    /// Defines each key of the holder's `let`, if it has one.
    void defineLet(const Value& holder);

    Value get(std::string_view name);

private:
    struct Variable {
        std::string_view name;
        Value value;
        const Value* formula = nullptr;
        bool beingWorkedOut = false;
    };

    Variables* outer_;
    std::vector<Variable> variables_;
};

/// What the variables bring in is taken as it is, never substituted again. Unchanged parts are shared.
Value substitute(const Value& value, Variables& variables);

/// Maps merge key by key; anything else is replaced by the patch.
Value merged(const Value& base, const Value& patch);
/// A map without that key.
Value without(const Value& map, std::string_view key);

}  // namespace quendral
