// Fills in what a world file leaves to be worked out: `$`, `if`, and `each` with `do`.
#pragma once

#include <string>
#include <unordered_map>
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
        std::ptrdiff_t hidden = -1;  ///< The one of the same name before it.
    };

    void add(Variable variable);

    Variables* outer_;
    std::vector<Variable> variables_;
    std::unordered_map<std::string_view, std::ptrdiff_t> newest_;  ///< By name, so that a long `let` is quick.
};

/// What the variables bring in is taken as it is, never substituted again. Unchanged parts are shared.
Value substitute(const Value& value, Variables& variables);

/// Where each key of the map is, for maps too large to search a key at a time. Lives no longer than the map.
using KeyPlaces = std::unordered_map<std::string_view, std::size_t>;
KeyPlaces placesOf(const Value::Map& map);

/// Maps merge key by key; anything else is replaced by the patch.
Value merged(const Value& base, const Value& patch);
/// A map without that key.
Value without(const Value& map, std::string_view key);

}  // namespace quendral
