// The functions that a script can call. docs/testing.md describes them.
#pragma once

#include <span>

#include "platform/scene/value.hpp"

struct lua_State;

namespace quendral {

class Session;

struct Command {
    enum Trait : unsigned { NeedsGame = 1, Arranges = 2 };

    const char* name;
    unsigned traits;
    /// Its arguments are on Lua's stack.
    Value (*run)(Session& session, lua_State* lua);
};

std::span<const Command> commands();

}  // namespace quendral
