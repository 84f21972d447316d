// What the operators and functions of expressions do to values.
#pragma once

#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

/// False for nothing, false, zero and whatever is empty.
bool isTrue(const Value& value);
/// A text, number or flag as it reads within a name.
std::string spelling(const Value& value);

/// One of + - * / %, item by item on vectors. Plus also joins texts.
Value calculate(char sign, const Value& left, const Value& right);
bool sameValue(const Value& left, const Value& right);
/// A map's key, or a vector's x, y, z or w.
Value memberOf(const Value& whole, const std::string& name);
Value itemOf(const Value& whole, const Value& index);

struct Function {
    std::string_view name;
    int arguments;  ///< Negative for one or more.
    Value (*apply)(const Value::List& arguments);
};

const Function* findFunction(std::string_view name);

}  // namespace quendral
