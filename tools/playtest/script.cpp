#include "script.hpp"

// Lua is built as C++, so its errors are exceptions and unwind the commands properly.
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "commands.hpp"
#include "lua_values.hpp"
#include "platform/loading/project.hpp"
#include "rig.hpp"
#include "session.hpp"

namespace quendral {

namespace {

/// What the runner knows of a script beside its Lua state.
struct Script {
    Session& session;
    /// Set while an error is told, and once the script has ended: a command then would play on past a failure or
    /// past the last line.
    const char* barred = nullptr;
    /// The first failure of a finalizer, which Lua turns into a warning.
    std::string lateFailure;
    std::string warning;
    bool warningsShown = false;
};

Script& scriptOf(lua_State* lua) { return **static_cast<Script**>(lua_getextraspace(lua)); }

/// The innermost line of Lua, also when the command was called through pcall.
std::string scriptLine(lua_State* lua) {
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline > 0) return std::string{frame.short_src} + ":" + std::to_string(frame.currentline) + ": ";
    }
    return {};
}

/// The key in the registry of the table from each command's function to its place in the list.
const char* const commandPlaces = "playtest.commands";

/// A command knows itself by its own function, which no script can change, rather than by an upvalue.
const Command& runningCommand(lua_State* lua) {
    lua_Debug frame;
    lua_getstack(lua, 0, &frame);
    lua_getinfo(lua, "f", &frame);
    lua_getfield(lua, LUA_REGISTRYINDEX, commandPlaces);
    lua_insert(lua, -2);
    lua_rawget(lua, -2);
    const lua_Integer place = lua_tointeger(lua, -1);
    lua_pop(lua, 2);
    return commands()[static_cast<std::size_t>(place)];
}

int runCommand(lua_State* lua) {
    const Command& command = runningCommand(lua);
    Script& script = scriptOf(lua);
    Session& session = script.session;
    try {
        if (script.barred) throw std::runtime_error(script.barred);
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

/// An error object may tell itself, but it plays no part in the game.
std::string tellError(lua_State* lua) {
    Script& script = scriptOf(lua);
    script.barred = "no command runs while an error is being told";
    lua_pushcfunction(lua, [](lua_State* inner) {
        luaL_tolstring(inner, 1, nullptr);
        return 1;
    });
    lua_pushvalue(lua, 1);
    const bool told = lua_pcall(lua, 1, 1, 0) == LUA_OK;
    const char* text = lua_tostring(lua, -1);
    std::string report = told ? text
                              : fmt::format("a {} that cannot be told: {}", luaL_typename(lua, 1),
                                            text ? text : "its error is no text either");
    lua_pop(lua, 1);
    script.barred = nullptr;
    return report;
}

int reportError(lua_State* lua) {
    std::string report = tellError(lua);
    if (scriptOf(lua).session.launched()) report += "\n" + whereabouts();
    luaL_traceback(lua, lua, report.c_str(), 1);
    return 1;
}

/// Lua tells of an error in a finalizer by a warning, since nothing is there to catch it. Otherwise this does as
/// Lua's own: "@on" and "@off" switch the showing of warnings, which is off at first.
void takeWarning(void* data, const char* piece, int continued) {
    Script& script = *static_cast<Script*>(data);
    script.warning += piece;
    if (continued) return;
    const std::string warning = std::exchange(script.warning, {});
    if (warning == "@on" || warning == "@off") {
        script.warningsShown = warning == "@on";
    } else if (warning.starts_with("error in __gc")) {
        if (script.lateFailure.empty()) script.lateFailure = warning;
    } else if (script.warningsShown) {
        fmt::print(stderr, "Lua warning: {}\n", warning);
    }
}

void offerCommands(lua_State* lua, bool tapsOnly) {
    lua_newtable(lua);
    for (const Command& command : commands()) {
        if (tapsOnly && (command.traits & Command::Arranges)) continue;
        // Each is a closure of its own, so that the table tells them apart.
        lua_pushinteger(lua, 0);
        lua_pushcclosure(lua, runCommand, 1);
        lua_pushvalue(lua, -1);
        lua_setglobal(lua, command.name);
        lua_pushinteger(lua, &command - commands().data());
        lua_rawset(lua, -3);
    }
    lua_setfield(lua, LUA_REGISTRYINDEX, commandPlaces);
}

/// `load` of text alone: a crafted binary chunk can do what no script may.
int loadText(lua_State* lua) {
    // An environment that is not given differs from a nil one.
    const int arguments = lua_gettop(lua) >= 4 ? 4 : 3;
    lua_settop(lua, arguments);
    lua_pushliteral(lua, "t");
    lua_replace(lua, 3);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, arguments, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Looks for a module in the scripts' own folders, whatever `package.path` says, and loads text alone.
int searchText(lua_State* lua) {
    std::string name = luaL_checkstring(lua, 1);
    std::ranges::replace(name, '.', '/');
    const std::string folders = lua_tostring(lua, lua_upvalueindex(1));
    std::string tried;
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(';', start), folders.size());
        std::string file = folders.substr(start, end - start);
        start = end + 1;
        if (file.empty()) continue;
        for (std::size_t mark = file.find('?'); mark != std::string::npos; mark = file.find('?', mark + name.size())) {
            file.replace(mark, 1, name);
        }
        const int status = luaL_loadfilex(lua, file.c_str(), "t");
        if (status == LUA_OK) {
            lua_pushstring(lua, file.c_str());
            return 2;
        }
        if (status != LUA_ERRFILE) return lua_error(lua);
        lua_pop(lua, 1);
        tried += "\n\tno file '" + file + "'";
    }
    lua_pushstring(lua, tried.c_str());
    return 1;
}

/// `math.randomseed` with a seed alone: without one it takes the time.
int seedGiven(lua_State* lua) {
    if (lua_isnoneornil(lua, 1)) return luaL_error(lua, "math.randomseed needs a seed, since it would take the time");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

void removeFields(lua_State* lua, const char* table, std::initializer_list<const char*> names) {
    lua_getglobal(lua, table);
    for (const char* name : names) {
        lua_pushnil(lua);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

/// Where `require` looks: beside the script, then among the tests.
std::string moduleFolders(const std::string& script) {
    const std::filesystem::path beside = std::filesystem::path(script).parent_path();
    return (beside / "?.lua;").string() + projectFolder() + "/tests/?.lua";
}

/// Under --taps-only a script reaches the game only through the commands: no files, no processes, no C modules and
/// no debug library, while `require` still finds the scripts' own modules.
void openSafeLibraries(lua_State* lua, const std::string& script, unsigned long seed) {
    static constexpr std::pair<const char*, lua_CFunction> libraries[] = {
        {LUA_GNAME, luaopen_base},       {LUA_LOADLIBNAME, luaopen_package}, {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_TABLIBNAME, luaopen_table}, {LUA_OSLIBNAME, luaopen_os},        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    for (const auto& [name, open] : libraries) {
        luaL_requiref(lua, name, open, 1);
        lua_pop(lua, 1);
    }
    removeFields(lua, LUA_GNAME, {"dofile", "loadfile"});
    // Nor a clock: how long a look or a touch took would tell a hidden thing from one that is not there.
    removeFields(lua, LUA_OSLIBNAME,
                 {"clock", "date", "execute", "exit", "getenv", "remove", "rename", "setlocale", "time", "tmpname"});
    removeFields(lua, LUA_STRLIBNAME, {"dump"});
    removeFields(lua, LUA_LOADLIBNAME, {"loadlib", "cpath", "searchpath"});

    lua_getglobal(lua, LUA_GNAME);
    lua_getfield(lua, -1, "load");
    lua_pushcclosure(lua, loadText, 1);
    lua_setfield(lua, -2, "load");
    lua_pop(lua, 1);

    // Random numbers that begin from the clock, or from a seed taken from it, would tell the time too.
    lua_getglobal(lua, LUA_MATHLIBNAME);
    lua_getfield(lua, -1, "randomseed");
    lua_pushinteger(lua, static_cast<lua_Integer>(seed));
    lua_call(lua, 1, 0);
    lua_getfield(lua, -1, "randomseed");
    lua_pushcclosure(lua, seedGiven, 1);
    lua_setfield(lua, -2, "randomseed");
    lua_pop(lua, 1);

    // The searcher of preloaded modules stays; that of Lua files gives way to one of text in the scripts' folders
    // alone, and those of C modules go.
    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_getfield(lua, -1, "searchers");
    pushValue(lua, moduleFolders(script));
    lua_pushcclosure(lua, searchText, 1);
    lua_rawseti(lua, -2, 2);
    for (lua_Integer searcher = luaL_len(lua, -1); searcher > 2; --searcher) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, searcher);
    }
    lua_pop(lua, 2);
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
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    pushValue(lua, moduleFolders(script) + ";" + lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    lua_pop(lua, 2);
}

}  // namespace

std::optional<std::string> runScript(Session& session) {
    const PlaytestOptions& options = session.options();
    Script script{session};
    std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
    lua_State* lua = owner.get();
    *static_cast<Script**>(lua_getextraspace(lua)) = &script;
    lua_setwarnf(lua, takeWarning, &script);
    if (options.tapsOnly) {
        openSafeLibraries(lua, options.script, options.seed);
    } else {
        luaL_openlibs(lua);
    }
    offerCommands(lua, options.tapsOnly);
    offerArguments(lua, options);
    offerModules(lua, options.script);

    std::optional<std::string> failure;
    lua_pushcfunction(lua, reportError);
    if (luaL_loadfile(lua, options.script.c_str()) != LUA_OK || lua_pcall(lua, 0, 0, 1) != LUA_OK) {
        const char* report = lua_tostring(lua, -1);
        failure = report ? report : "the script failed with an error that is no text";
    }
    // The finalizers that are left run now, and may still fail.
    script.barred = "the script has ended";
    owner.reset();
    if (failure) return failure;
    if (!script.lateFailure.empty()) return options.script + ": " + script.lateFailure;
    if (session.firstFault().empty()) return {};
    return options.script + ": the script went on after a fault in the game: " + session.firstFault();
}

}  // namespace quendral
