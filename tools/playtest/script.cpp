#include "script.hpp"

// Lua is built as C++, so its errors are exceptions and unwind the commands properly.
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <filesystem>
#include <memory>

#include "commands.hpp"
#include "lua_values.hpp"
#include "platform/loading/project.hpp"
#include "rig.hpp"
#include "session.hpp"

namespace quendral {

namespace {

Session& sessionOf(lua_State* lua) { return **static_cast<Session**>(lua_getextraspace(lua)); }

/// The innermost line of Lua, also when the command was called through pcall.
std::string scriptLine(lua_State* lua) {
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline > 0) return std::string{frame.short_src} + ":" + std::to_string(frame.currentline) + ": ";
    }
    return {};
}

int runCommand(lua_State* lua) {
    const Command& command = commands()[lua_tointeger(lua, lua_upvalueindex(1))];
    Session& session = sessionOf(lua);
    try {
        if (command.traits & Command::NeedsGame) session.requireLaunch();
        const Value result = command.run(session, lua);
        session.checkFaults();
        pushValue(lua, result);
        return 1;
    } catch (const std::exception& failure) {
        pushValue(lua, scriptLine(lua) + command.name + ": " + failure.what());
    }
    return lua_error(lua);
}

int reportError(lua_State* lua) {
    std::string report = luaL_tolstring(lua, 1, nullptr);
    if (sessionOf(lua).launched()) report += "\n" + whereabouts();
    luaL_traceback(lua, lua, report.c_str(), 1);
    return 1;
}

void offerCommands(lua_State* lua, bool tapsOnly) {
    for (const Command& command : commands()) {
        if (tapsOnly && (command.traits & Command::Arranges)) continue;
        lua_pushinteger(lua, &command - commands().data());
        lua_pushcclosure(lua, runCommand, 1);
        lua_setglobal(lua, command.name);
    }
}

void offerArguments(lua_State* lua, const PlaytestOptions& options) {
    pushValue(lua, Value::List(options.arguments.begin(), options.arguments.end()));
    pushValue(lua, options.script);
    lua_rawseti(lua, -2, 0);
    pushValue(lua, options.program);
    lua_rawseti(lua, -2, -1);
    lua_setglobal(lua, "arg");
}

void offerModules(lua_State* lua, const std::string& script) {
    const std::filesystem::path beside = std::filesystem::path(script).parent_path();
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    pushValue(lua, (beside / "?.lua;").string() + projectFolder() + "/tests/?.lua;" + lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    lua_pop(lua, 2);
}

}  // namespace

std::optional<std::string> runScript(Session& session) {
    const PlaytestOptions& options = session.options();
    const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
    lua_State* lua = owner.get();
    *static_cast<Session**>(lua_getextraspace(lua)) = &session;
    luaL_openlibs(lua);
    offerCommands(lua, options.tapsOnly);
    offerArguments(lua, options);
    offerModules(lua, options.script);

    lua_pushcfunction(lua, reportError);
    if (luaL_loadfile(lua, options.script.c_str()) != LUA_OK || lua_pcall(lua, 0, 0, 1) != LUA_OK) {
        return lua_tostring(lua, -1);
    }
    if (session.firstFault().empty()) return {};
    return options.script + ": the script went on after a fault in the game: " + session.firstFault();
}

}  // namespace quendral
