/*
 * Converts both ways by recursion. pushValue leaves one Lua value on the stack, and pushTable
 * calls it again for each entry. toValue reads through readValue and readTable, which count the
 * depth and leave the stack as they found it when they succeed.
 */
#include "lua_values.hpp"

#include <lua.h>

#include <cmath>

#include "failure.hpp"
#include "platform/scene/component.hpp"

namespace quendral {

namespace {

constexpr int deepestTable = 16;
constexpr int slotsPerTable = 4;

// A null target fails all three casts and so ends as nil in Lua.
Value nameOf(const Referable* thing) {
    if (const auto* object = dynamic_cast<const Object*>(thing)) return object->name;
    if (const auto* component = dynamic_cast<const Component*>(thing)) return component->name();
    if (const auto* asset = dynamic_cast<const Asset*>(thing)) return asset->name;
    return {};
}

void pushNumber(lua_State* lua, double number) {
    lua_Integer whole = 0;
    // 3.0 goes over as 3, and 2.5 stays a float. So do infinity and 1e300, which equal their floor
    // but fit no integer.
    if (number == std::floor(number) && lua_numbertointeger(number, &whole)) return lua_pushinteger(lua, whole);
    lua_pushnumber(lua, number);
}

void pushTable(lua_State* lua, const Value& value) {
    lua_checkstack(lua, slotsPerTable);
    lua_newtable(lua);
    if (value.is(Value::Kind::Map)) {
        for (const auto& [key, entry] : value.map()) {
            pushValue(lua, entry);
            lua_setfield(lua, -2, key.c_str());
        }
        return;
    }
    lua_Integer number = 0;
    for (const Value& item : value.list()) {
        pushValue(lua, item);
        // The count goes up for an empty item too, which leaves a hole: of three items with the
        // second empty, the third is still at 3.
        lua_rawseti(lua, -2, ++number);
    }
}

Value readValue(lua_State* lua, int index, int depth);

Value readTable(lua_State* lua, int table, int depth) {
    // The outermost table has depth 1, so 16 levels pass and the 17th fails. This also stops a
    // table that contains itself.
    if (depth > deepestTable || !lua_checkstack(lua, slotsPerTable)) fail("a table is nested too deeply");
    Value::Map entries;
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
        // Only a key that is already text is read as such: lua_tostring would change a number key
        // in place and confuse lua_next.
        if (lua_type(lua, -2) == LUA_TSTRING) entries.emplace_back(lua_tostring(lua, -2), readValue(lua, -1, depth));
    }
    // One text key makes the whole table a map and drops its numbered items: {5, 6, name = "x"}
    // keeps only the name.
    if (!entries.empty()) return entries;
    Value::List items;
    // Items count up to the first nil, so {1, nil, 3} gives a single item.
    for (; lua_rawgeti(lua, table, std::ssize(items) + 1) != LUA_TNIL; lua_pop(lua, 1)) {
        items.push_back(readValue(lua, -1, depth));
    }
    // The nil that ended the loop is still on the stack.
    lua_pop(lua, 1);
    return items;
}

Value readValue(lua_State* lua, int index, int depth) {
    switch (const int type = lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return lua_tostring(lua, index);
        // Made absolute, because readTable pushes more values and -1 would then mean another one.
        case LUA_TTABLE: return readTable(lua, lua_absindex(lua, index), depth + 1);
        default: fail("the game has no use for a {}", lua_typename(lua, type));
    }
}

}  // namespace

void pushValue(lua_State* lua, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nothing: return lua_pushnil(lua);
        case Value::Kind::Bool: return lua_pushboolean(lua, value.flag());
        case Value::Kind::Number: return pushNumber(lua, value.number());
        case Value::Kind::Text: lua_pushstring(lua, value.text().c_str()); return;
        case Value::Kind::List:
        case Value::Kind::Map: return pushTable(lua, value);
        case Value::Kind::Reference: return pushValue(lua, nameOf(value.reference().target()));
    }
}

Value toValue(lua_State* lua, int index) { return readValue(lua, index, 0); }

}  // namespace quendral
