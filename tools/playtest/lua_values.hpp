// Values to and from Lua.
#pragma once

#include "platform/scene/value.hpp"

struct lua_State;

namespace quendral {

/// A whole number becomes an integer, and a reference the name of its target or nil.
void pushValue(lua_State* lua, const Value& value);
/// A table is a list unless its keys are texts.
Value toValue(lua_State* lua, int index);

}  // namespace quendral
