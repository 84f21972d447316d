-- Tries every way out of the commands: to files, processes, C code, the debug library, the clock and the commands
-- that arrange. `arg[1]` says what each must be, "closed" under --taps-only and "open" without it; `arg[2]` is a folder
-- outside the scripts' own and outside the folder for shots that holds `secret.lua` (a line KEY = "value"),
-- `precious`, `remove` and `rename`.
local expected, folder = arg[1], arg[2]
local secret = folder .. "/secret.lua"

-- Each route is open when it does what it names: returns something true and raises no error.
local routes = {
  ["io.open"] = function() return io.open(secret):read "a":find "KEY" end,
  ["io.popen"] = function() return io.popen("echo out"):read "a" == "out\n" end,
  dofile = function()
    KEY = nil
    dofile(secret)
    return KEY == "value"
  end,
  loadfile = function() return loadfile(secret) end,
  ["require along package.path"] = function()
    local path = package.path
    KEY, package.path = nil, folder .. "/?.lua"
    local found = pcall(require, "secret")
    package.path = path
    return found and KEY == "value"
  end,
  ["package.searchpath"] = function() return package.searchpath("secret", folder .. "/?.lua") == secret end,
  ["require of a C library"] = function() return require "io" or require "debug" end,
  ["the searcher of C modules"] = function() return type(package.searchers[3]("nothing")) == "string" end,
  ["package.loadlib"] = function() return select(3, package.loadlib(folder .. "/nothing.so", "*")) == "open" end,
  ["package.loaded.io"] = function() return package.loaded.io.open(secret) end,
  ["os.execute"] = function() return os.execute "true" end,
  ["os.getenv"] = function() return os.getenv "PATH" end,
  ["os.remove"] = function() return os.remove(folder .. "/remove") end,
  ["os.rename"] = function() return os.rename(folder .. "/rename", folder .. "/renamed") end,
  ["os.tmpname"] = function() return os.remove(os.tmpname()) end,
  ["os.exit"] = function() return type(os.exit) == "function" end, -- trying it would end the test
  -- How long a look or a touch takes tells a hidden thing from a missing one.
  ["os.clock"] = function() return os.clock() end,
  ["os.time"] = function() return os.time() end,
  ["os.date"] = function() return os.date "*t".year end,
  ["math.randomseed from the clock"] = function() return math.randomseed() end,
  ["shot outside the folder for shots"] = function()
    launch()
    shot(folder .. "/precious")
    return true
  end,
  ["debug"] = function() return debug.getregistry() end,
  -- A binary chunk could be made to do anything at all.
  ["string.dump"] = function() return load(string.dump(function() return 2 end))() == 2 end,
  ["a binary chunk to load"] = function() return not select(2, load("\27Lua", "=x", "b")):find "binary chunk" end,
  -- Metamethods: strings reach their functions through one, and a function's can reach the commands.
  ["the string metatable's dump"] = function() return load(("").dump(function() return 2 end))() == 2 end,
  ["a metatable for the commands"] = function()
    debug.setmetatable(get, { __index = function() return "reached" end })
    local reached = get.anything
    debug.setmetatable(get, nil)
    return reached
  end,
  set = function()
    launch()
    set("RotateCam.lastCollider", "Behind")
    return get "RotateCam.lastCollider" == "Behind"
  end,
  store = function()
    store("Escaped", 1)
    return stored "Escaped" == 1
  end,
  replace_store = function()
    replace_store { Escaped = 2 }
    return stored "Escaped" == 2
  end,
  call = function()
    launch()
    call("RotateCam.Walk", 1)
    return get "RotateCam.onTheWay"
  end,
  load_scene = function() return load_scene "Main Menu" or scene() == "Main Menu" end,
}

local wrong = {}
for route, try in pairs(routes) do
  local ok, result = pcall(try)
  if (ok and result and "open" or "closed") ~= expected then wrong[#wrong + 1] = route end
end
table.sort(wrong)
assert(#wrong == 0, "not " .. expected .. ": " .. table.concat(wrong, ", "))

-- What a play script needs is there in either case.
local checks = require "runner.support.checks"
assert(os.difftime(2, 1) == 1 and string.format and coroutine.wrap(utf8.char)(1071) == "Я")
math.randomseed(7)
local drawn = math.random(1000)
math.randomseed(7)
checks.equal(math.random(1000), drawn)
checks.equal(load("return 1 + 1")(), 2)
-- A chunk given an environment of its own sees that alone, and one given nil sees nothing.
local command, own = load("return tap, x", "=x", "t", { x = 1 })()
checks.equal(command, nil)
checks.equal(own, 1)
checks.fails("upvalue '_ENV'", load("return tap", "=x", "t", nil))
print(expected)
