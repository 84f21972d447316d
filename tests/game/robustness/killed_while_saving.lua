-- Killed at any moment of a save, the game resumes from the old save or from the new one. `kills=N` sets how often.
-- The script starts itself again, in processes that share a data folder, for each of the roles below.
local items = require "playthrough.support.items"
local options = require "playthrough.support.options"
local resume = require "game.support.resume"
local saves = require "game.robustness.support.saves"
local saving = require "playthrough.support.saving"
local soundness = require "game.robustness.support.soundness"

local roles = {}

-- The new save differs from the old in its checkpoint, its cells and where an item lies.
local function play_up_to_the_save()
  resume("CrossroadSave", { "redDiamond", "activator" })
  saving.open_holder("crossroad")
  items.use("redDiamond", "RP_RedDiamondCrossroad")
  saving.close_holder()
  store("PlayerPositionSave", "StartSave")
end

function roles.undisturbed()
  play_up_to_the_save()
  print(saves.text(saves.current()))
  saving.save_here("crossroad")
  print(saves.text(saves.current()))
end

function roles.victim()
  play_up_to_the_save()
  os.execute(("(sleep %s; kill -KILL $PPID) &"):format(options.delay))
  saving.save_here("crossroad")
  while true do wait(1) end
end

function roles.heir()
  print(saves.text(saves.current()))
  saving.relaunch()
  wait(0.3)
  soundness.at_rest()
  assert(scene() == "Base" and items.holds("redDiamond") == (stored("PlayerPositionSave") == "StartSave"))
end

if options.role then return roles[options.role]() end

local function quoted(text) return "'" .. text:gsub("'", "'\\''") .. "'" end

local folder = io.popen("mktemp -d"):read()
local _ <close> = setmetatable({}, { __close = function() os.execute("rm -r " .. quoted(folder)) end })

-- Gives the role's first two lines, and how its process ended. What it tells the player is kept in `data`.told.
local function run(role, data, arguments)
  local process = io.popen(("exec %s --data %s %s role=%s %s 2>%s"):format(quoted(arg[-1]), quoted(data), quoted(arg[0]),
                                                                           role, arguments or "", quoted(data .. ".told")))
  local first, second = process:read("l", "l")
  local _, how, code = process:close()
  return how .. " " .. code, first, second
end

local function told(data)
  local file <close> = assert(io.open(data .. ".told"))
  local text = file:read("a")
  io.stderr:write(text)
  return text
end

local ended, old, new = run("undisturbed", folder .. "/undisturbed")
assert(ended == "exit 0" and old ~= new, "the undisturbed game made no save")

local delay, counts = 0.01, { [old] = 0, [new] = 0, within = 0 }
for kill = 1, tonumber(options.kills or 8) do
  local data = folder .. "/" .. kill
  assert(run("victim", data, ("delay=%.5f"):format(delay)) == "signal 9", "the game ended before it was killed")
  local journal <close> = io.open(data .. "/progress.sqlite-journal")
  if journal then counts.within = counts.within + 1 end

  local resumed, found = run("heir", data)
  -- SQLite rolls a killed save back from its journal, silently; the game must leave that journal be.
  local told_of_the_store = told(data):match("[^\n]*progress%.sqlite[^\n]*")
  assert(not told_of_the_store, "the game told of its store after a kill: " .. tostring(told_of_the_store))
  assert(counts[found], "the save is neither the old nor the new one: " .. tostring(found))
  assert(resumed == "exit 0", "the game did not resume")
  counts[found] = counts[found] + 1
  -- The next kill comes later or sooner, so that they gather round the write.
  delay = delay * (1 + math.random() * (0.1 + 1 / kill)) ^ (found == old and 1 or -1)
end
print(("%d old, %d new; %d killed within the transaction"):format(counts[old], counts[new], counts.within))
