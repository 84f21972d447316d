-- Run under --taps-only: every way out of the commands is closed, and what a play script needs is still there.
local open = {}
local function closed(route, value) if value ~= nil then open[#open + 1] = route end end

for route, value in pairs {
  debug = debug, io = io, dofile = dofile, loadfile = loadfile, ["string.dump"] = string.dump,
  ["os.execute"] = os.execute, ["os.remove"] = os.remove, ["os.rename"] = os.rename, ["os.exit"] = os.exit,
  ["os.getenv"] = os.getenv, ["os.tmpname"] = os.tmpname, ["package.loadlib"] = package.loadlib,
  ["package.cpath"] = package.cpath, ["string metatable's dump"] = getmetatable("").__index.dump,
  ["package.loaded.io"] = package.loaded.io, ["package.loaded.debug"] = package.loaded.debug,
  ["a chunk's own globals"] = load("return debug or io or os.execute")(),
  ["a chunk given the loaded libraries"] = load("return (...).io", "=x", "t")(package.loaded),
  set = set, store = store, replace_store = replace_store, call = call, load_scene = load_scene,
} do
  closed(route, value)
end
for _, library in ipairs { "debug", "io", "lfs" } do
  if pcall(require, library) then open[#open + 1] = "require " .. library end
end
if #package.searchers ~= 2 then open[#open + 1] = "a searcher of C modules" end
-- A binary chunk could be made to do anything at all.
for _, mode in ipairs { "b", "bt" } do
  local _, refusal = load("\27Lua", "=x", mode)
  if not refusal:find "binary chunk" then open[#open + 1] = "binary chunks: " .. refusal end
end
-- The commands carry no metatable through which one could be replaced.
if getmetatable(get) then open[#open + 1] = "the commands' metatable" end

assert(#open == 0, "open: " .. table.concat(open, ", "))
assert(require("support.checks").equal and os.time() and os.clock() and string.format and math.floor)
assert(load("return 1 + 1")() == 2 and coroutine.wrap(function() return utf8.char(1071) end)() == "Я")
print "closed"
