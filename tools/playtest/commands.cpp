/*
 * Each row of the table at the end ties a script's function name to code that reads its arguments
 * from Lua's stack, acts through the session and returns a Value. Touching commands find their
 * point with reach and act with stroke, so they take game frames and may turn the view. A command
 * that cannot do its work throws through fail. Under --taps-only several reading commands give
 * less, while the traits in the table mark which commands need the game and which arrange things.
 */
#include "commands.hpp"

#include <lauxlib.h>
#include <lua.h>

#include <algorithm>

#include "aim.hpp"
#include "failure.hpp"
#include "finger.hpp"
#include "lua_values.hpp"
#include "numbers.hpp"
#include "paths.hpp"
#include "platform/loading/limits.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/reported.hpp"
#include "platform/storage/photo_folder.hpp"
#include "platform/ui/input.hpp"
#include "readable.hpp"
#include "rig.hpp"
#include "senses.hpp"
#include "session.hpp"

namespace quendral {

namespace {

constexpr int inventorySlots = 5;
/// In game seconds: longer than any walk, ride or cut-scene, and still played through in well under a minute.
constexpr double longestWait = 3600;

// Lua also accepts a number here and turns it into text; anything else raises a Lua error. The
// text ends at its first zero byte.
std::string text(lua_State* lua, int index) { return luaL_checkstring(lua, index); }
Vec2 pair(lua_State* lua, int index) { return {luaL_checknumber(lua, index), luaL_checknumber(lua, index + 1)}; }
Value listOf(const std::vector<std::string>& texts) { return Value::List(texts.begin(), texts.end()); }

/// The name of something in the scene, which is no longer than the world lets a name be.
std::string name(lua_State* lua, int index) {
    std::string named = text(lua, index);
    if (named.empty()) fail("an empty name names nothing");
    if (named.size() > longestName) fail("a name is longer than {} bytes", longestName);
    return named;
}

/// How long to wait or hold: a number of game seconds up to `longestWait`.
double seconds(lua_State* lua, int index) {
    const double time = luaL_checknumber(lua, index);
    // Put as a negation so that NaN, which fails every comparison, is refused too.
    if (!(time >= 0 && time <= longestWait)) fail("a time is from 0 to {} game seconds, not {}", longestWait, time);
    return time;
}

/// Where to touch what the first argument names.
Vec2 target(Session& session, lua_State* lua) {
    // Only an explicit nil means the middle of the screen; an argument left out altogether goes on
    // to `name` and fails there.
    return lua_isnil(lua, 1) ? input().screenSize() / 2.0 : reach(session, name(lua, 1));
}

// A stroke with no offset and no rest: the finger comes down and lifts at the same point.
Value tapNamed(Session& session, const std::string& name) {
    stroke(session, reach(session, name), {}, 0);
    return {};
}

Value launch(Session& session, lua_State* lua) {
    const Value options = toValue(lua, 1);
    const Value* language = nullptr;
    // toValue gives an empty list for an empty table, so a script's `{}` does not arrive as a map.
    if (options.is(Value::Kind::Map) || !options.oneOrMany().empty()) {
        options.allowKeys({"language"});
        language = options.find("language");
    }
    if (language) {
        session.launch(language->text());
    } else {
        session.launch();
    }
    return {};
}

Value hold(Session& session, lua_State* lua) {
    // Read before the target is sought, because reach may turn the view: a bad time then fails
    // before the game has moved.
    const double held = seconds(lua, 2);
    stroke(session, target(session, lua), {}, held);
    return {};
}

// The offset is in pixels and may be followed by a time to rest before lifting. An offset of (100,
// 0) at the usual 25 pixels a frame slides in 4 frames.
Value drag(Session& session, lua_State* lua) {
    const Vec2 offset = pair(lua, 2);
    const double held = lua_isnoneornil(lua, 4) ? 0 : seconds(lua, 4);
    stroke(session, target(session, lua), offset, held);
    return {};
}

// Looks through slots 1 to 5 and taps the first that holds the item, so of two equal items the
// lower slot wins. A match in CellItem2 taps Inventory2Button.
Value choose(Session& session, lua_State* lua) {
    const std::string item = name(lua, 1);
    Value::List cells;
    for (int slot = 1; slot <= inventorySlots; ++slot) {
        // Every value read is kept, so that the failure below can say what the slots hold.
        const Value& cell = cells.emplace_back(gameField("SaveManager", fmt::format("CellItem{}", slot)));
        if (cell.is(Value::Kind::Text) && cell.text() == item) {
            return tapNamed(session, fmt::format("Inventory{}Button", slot));
        }
    }
    fail("no slot holds {}; they hold {}", excerpt(item), Value(cells).toString());
}

Value waitUntil(Session& session, lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    const double longest = seconds(lua, 2);
    // Runs the script's function once. It stays at index 1 and a copy is called, since lua_call
    // uses up what it calls; the pop leaves the stack as it was, however often this runs. As usual
    // in Lua, only nil and false count as false, so 0 ends the wait.
    const auto holds = [lua] {
        lua_pushvalue(lua, 1);
        lua_call(lua, 0, 1);
        const bool result = lua_toboolean(lua, -1);
        lua_pop(lua, 1);
        return result;
    };
    if (session.waitUntil(holds, longest)) return {};
    // Asked first, or a game that quit during the wait would be reported as a timeout.
    if (!session.running()) fail("the game has quit");
    fail("timed out after {} s", longest);
}

/// The drone's overlay is over the view, or the drone is out solving the puzzle at hand.
bool droneIsOpen() {
    // Both values are checked for their kind before use, so one that is unset or of another kind
    // counts as closed.
    const Value block = getPath("RotateCam.screenBlock");
    const Value out = getPath("HintManager.hintyActivated");
    return (block.is(Value::Kind::Text) && block.text() == "HintMenu") || (out.is(Value::Kind::Bool) && out.flag());
}

/// Under --taps-only it reads the stated paths alone, and anything else fails as a name that nothing has does, so
/// that nothing tells the listed from the rest but the list.
Value get(Session& session, lua_State* lua) {
    const std::string path = text(lua, 1);
    if (!session.options().tapsOnly) return getPath(path);
    try {
        // The conditions are tried in turn: paths open at any time, paths open while certain words
        // are on the screen, and paths open while the drone is. Failing one still leaves the next.
        // An error in any of them, or in the reading itself, ends in the same message below.
        if (readableAsPlayer(path)) return getPath(path);
        const std::optional<std::string_view> words = readableWhileShown(path);
        if (words && wordsOnScreen(std::string(*words))) return getPath(path);
        if (readableWhileDroneIsOpen(path) && droneIsOpen()) return getPath(path);
    } catch (const std::runtime_error&) {
    }
    fail("{}: not found", excerpt(path));
}

Value stored(Session& session, lua_State* lua) {
    const std::string key = text(lua, 1);
    // Unlike `get`, this gives nil for a key that is held back, and storedKeys leaves such keys
    // out.
    if (session.options().tapsOnly && !storedAsPlayer(key)) return {};
    return session.progress().show(key);
}

Value storedKeys(Session& session, lua_State* /*lua*/) {
    std::vector<std::string> keys = session.progress().keys();
    if (session.options().tapsOnly) std::erase_if(keys, [](const std::string& key) { return !storedAsPlayer(key); });
    return listOf(keys);
}

Value storeKey(Session& session, lua_State* lua) {
    session.progress().set(text(lua, 1), toValue(lua, 2));
    if (!session.progress().commit()) fail("the store cannot be written");
    return {};
}

Value replaceStore(Session& session, lua_State* lua) {
    // Read first, so that a table that cannot be converted fails before anything is deleted.
    const Value keys = toValue(lua, 1);
    // Stops at the first photo that cannot be deleted, with the game not yet quit and the store
    // untouched.
    if (session.launched() && !std::ranges::all_of(listPhotos(), deletePhoto)) fail("a photo cannot be deleted");
    // Quitting comes before the store is emptied, so anything saved on the way out is wiped as
    // well.
    session.quit();
    session.progress().deleteAll();
    // Nil and an empty table are no maps, so both leave the store empty.
    if (keys.is(Value::Kind::Map)) {
        for (const auto& [key, value] : keys.map()) session.progress().set(key, value);
    }
    if (!session.progress().commit()) fail("the store cannot be written");
    return {};
}

Value call(Session& /*session*/, lua_State* lua) {
    Value::List arguments;
    // A nil between other arguments is kept as an empty value, so those after it hold their
    // places.
    for (int index = 2; index <= lua_gettop(lua); ++index) arguments.push_back(toValue(lua, index));
    callPath(text(lua, 1), arguments);
    return {};
}

/// A command that gives nothing back.
template <auto Action> Value act(Session& session, lua_State* lua) {
    Action(session, lua);
    return {};
}

void touch(Session& session, lua_State* lua) { rawTouch(session, text(lua, 1), pair(lua, 2)); }
void wait(Session& session, lua_State* lua) { session.wait(seconds(lua, 1)); }
void settle(Session& session, lua_State* /*lua*/) { session.settle(); }
void shot(Session& session, lua_State* lua) { saveScreen(text(lua, 1), session.options()); }
void set(Session& /*session*/, lua_State* lua) { setPath(text(lua, 1), toValue(lua, 2)); }
void loadScene(Session& session, lua_State* lua) { session.loadScene(text(lua, 1)); }

constexpr unsigned needsGame = Command::NeedsGame;
constexpr unsigned arranges = Command::Arranges;

// Commands without needsGame include those of use before the launch or after the game has quit,
// such as `launch` itself, `running` and the stored progress.
constexpr Command table[]{
    {"launch", 0, launch},
    {"tap", needsGame, [](Session& session, lua_State* lua) { return tapNamed(session, name(lua, 1)); }},
    {"hold", needsGame, hold},
    {"drag", needsGame, drag},
    {"back", needsGame, [](Session& session, lua_State*) { return tapNamed(session, "BackButton"); }},
    {"choose", needsGame, choose},
    {"touch", needsGame, act<touch>},
    {"wait", needsGame, act<wait>},
    {"settle", needsGame, act<settle>},
    {"wait_until", needsGame, waitUntil},

    {"get", needsGame, get},
    {"stored", 0, stored},
    {"stored_keys", 0, storedKeys},
    {"scene", needsGame, [](Session&, lua_State*) { return Value(scene().name()); }},
    {"running", 0, [](Session& session, lua_State*) { return Value(session.running()); }},
    {"tappable", needsGame,
     [](Session& session, lua_State*) { return listOf(tappableNames(session.options().tapsOnly)); }},
    {"reported", 0, [](Session&, lua_State*) { return listOf(reported()); }},
    {"collisions", 0, [](Session& session, lua_State*) { return listOf(session.takeCollisions()); }},
    {"view_faults", 0, [](Session& session, lua_State*) { return listOf(session.takeViewFaults()); }},
    {"non_finite", needsGame, [](Session&, lua_State*) { return listOf(nonFiniteNumbers()); }},
    {"frames", 0, [](Session& session, lua_State*) { return Value(session.frames()); }},
    {"shot", needsGame, act<shot>},
    {"heard", needsGame,
     [](Session& session, lua_State*) {
         return heard(session.hearing(), session.frames(), session.options().tapsOnly);
     }},
    {"seen", needsGame,
     [](Session& session, lua_State* lua) {
         // The spot is optional, but once its first number is given the second must follow, or Lua
         // raises an error.
         const auto spot = lua_isnoneornil(lua, 2) ? std::nullopt : std::optional<Vec2>(pair(lua, 2));
         return seen(name(lua, 1), session.options().tapsOnly, spot);
     }},

    {"set", needsGame | arranges, act<set>},
    {"store", arranges, storeKey},
    {"replace_store", arranges, replaceStore},
    {"call", needsGame | arranges, call},
    {"load_scene", arranges, act<loadScene>},
};

}  // namespace

// The table is static, so the span stays valid for as long as the program runs.
std::span<const Command> commands() { return table; }

}  // namespace quendral
