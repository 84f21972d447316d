-- Runs the runner itself, to see what it prints and how it ends.
local checks = require "support.checks"
local runs = require "support.runs"

local quoted, run = runs.quoted, runs.run

-- A compiled chunk beside the script, which a module search would otherwise load.
local compiled = os.tmpname()
assert(io.open(compiled .. ".lua", "wb")):write(string.dump(function() return io end)):close()

-- What the escapes reach for, in a folder of their own.
local outside = os.tmpname()
assert(os.remove(outside) and os.execute("mkdir " .. quoted(outside)))
for file, text in pairs { ["secret.lua"] = 'KEY = "value"\n', precious = "precious", remove = "", rename = "" } do
  assert(io.open(outside .. "/" .. file, "w")):write(text):close()
end
local escapes = "require 'runner.support.escapes'"
-- The folder for shots, which the runner makes; nothing may land in it either.
local shots = os.tmpname()
assert(os.remove(shots))

local function precious()
  local file <close> = assert(io.open(outside .. "/precious", "rb"))
  return file:read "a"
end

for _, case in ipairs {
  { "", "launch()\ncall('RotateCam.Stumble')", false, ":2: call: fault in the game: .*unbound.*scene Main Menu" },
  { "", "launch() pcall(call, 'RotateCam.Stumble')", false, "went on after a fault" },
  { "", "launch(", false, ":1: " },
  { "--taps-only", "print(arg[1], arg[2])", true, "^one\t%-%-two" },
  { "--taps-only --shots " .. quoted(shots), escapes, true, "^closed\n$", "closed " .. quoted(outside),
    function() checks.equal(precious(), "precious") end },
  { "", escapes, true, "^open\n$", "open " .. quoted(outside), function() assert(precious():find "^\x89PNG") end },
  -- A command is known by its function, so changing what it holds changes nothing.
  { "", "launch() debug.setupvalue(get, 1, 21) tap('Ahead') print(get('RotateCam.lastCollider'), debug.getupvalue(get, 1))",
    true, "^Ahead\t\t21" },
  { "--taps-only", ("print(pcall(require, %q))"):format(compiled:match "[^/]*$"), true, "^false\t.*binary chunk" },
  { '--data ""', "launch()", false, "an empty name is no folder" },
  -- Refused at the start, not at the first use, with any name quoted in part.
  { "--shots /dev/null", "", false, "%-%-shots: /dev/null: that is no folder" },
  { "--world /" .. ("w"):rep(300), "", false, "%-%-world: /w+%.%.%.: the name is longer than the system allows" },
  { ("s"):rep(100000), "", false, "script: s+%.%.%.: the name is longer than the system allows" },
  { "--seed " .. ("9"):rep(100000), "", false, 'not "9+%.%.%."' },
  { "--seed -1", "", false, 'a seed is a whole number from 0 to 18446744073709551615, not "%-1"' },
  { "--seed 99999999999999999999999", "", false, 'not "99999999999999999999999"' },
  { '--seed ""', "", false, 'not ""' },
  { "--seed 2.5", "", false, 'not "2.5"' },
  { "--seed 18446744073709551615", "", true, "^$" },
  { "--timing", "launch() wait(2)", true, "game_seconds: 2.02.*step_p99_ms: " },
  -- A failure anywhere fails the run, and nothing plays on after the script has failed or ended.
  { "", "launch() setmetatable({}, {__gc = function() tap('Nowhere') end}) collectgarbage()", false,
    "error in __gc %(.*:1: tap: Nowhere: not found" },
  { "", "setmetatable({}, {__gc = function() wait(1) end})", false, "error in __gc %(.*:1: wait: the script has ended" },
  { "", "launch() error(setmetatable({}, {__tostring = function() tap('Ahead') return 'x' end}))", false,
    "^a table that cannot be told: .*:1: tap: no command runs while an error is being told" },
  { "", "error(setmetatable({}, {__tostring = function() return 'told' end}))", false, "^told\n" },
} do
  local succeeded, output = run(case[1], case[2], case[5])
  assert(output:find(case[4]) and #output < 2000, output)
  checks.equal(succeeded, case[3])
  if case[6] then case[6]() end
end
os.remove(compiled)
assert(os.remove(compiled .. ".lua"))
for _, file in ipairs { "secret.lua", "precious", "renamed" } do assert(os.remove(outside .. "/" .. file)) end
assert(os.remove(outside))
assert(os.remove(shots))

-- The folder for shots, which the runner makes; nothing may land in it either.
local shots = os.tmpname()
assert(os.remove(shots))
os.remove(shots)
assert(run("--shots " .. shots, "launch() settle() tap('Ahead') settle() settle()"))
for _, file in ipairs { "001-Main_Menu-null", "002-Main_Menu-Ahead" } do
  assert(os.remove(("%s/%s.png"):format(shots, file)))
  assert(os.remove(("%s/%s-around.png"):format(shots, file)))
end
assert(os.remove(shots))
