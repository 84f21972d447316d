-- With any one key missing, of the wrong type or holding nonsense, the game starts and can be played.
-- Each scene's latest save is damaged in turn. `cases=N` tries so many of the cases, drawn by `seed=N`; `cases=all`
-- tries them all, and `share=2/4` the second quarter of those.
local monkey = require "game.robustness.support.monkey"
local options = require "playthrough.support.options"
local saves = require "game.robustness.support.saves"
local saving = require "playthrough.support.saving"
local soundness = require "game.robustness.support.soundness"

local missing = {}

-- Where a text is the name of something, the name of something else is the worse nonsense.
local function damages(value)
  if type(value) == "boolean" then return { value and missing or "yes", not value } end
  if type(value) == "number" then return { missing, "seven", -1, 6, 2147483647, -2147483647 } end
  if type(value) == "table" then return { missing, true, { 1e308, -1e308, 1e308 }, { 0 / 0, 0 / 0, 1 / 0 } } end
  return { missing, 7, "nonsense {} %s", "null", "lastEngine", "BridgeUp", "Hide" }
end

local function latest_of_each_scene()
  local latest, order = {}, {}
  for _, save in ipairs(saves.of_the_playthrough()) do
    replace_store(save)
    saving.relaunch()
    if not latest[scene()] then order[#order + 1] = scene() end
    latest[scene()] = save
  end
  return latest, order
end

local function all_cases()
  local cases = {}
  local latest, scenes = latest_of_each_scene()
  for _, name in ipairs(scenes) do
    for _, key in ipairs(saves.keys(latest[name])) do
      for _, damage in ipairs(damages(latest[name][key])) do
        cases[#cases + 1] = { scene = name, save = latest[name], key = key, damage = damage }
      end
    end
  end
  return cases
end

local function try(case)
  local value = case.damage
  if value == missing then value = nil end
  replace_store(saves.with(case.save, case.key, value))
  saving.relaunch()
  wait(1)
  soundness.numbers()
  if soundness.in_menu() then return end
  monkey.try_the_controls()
  call("SaveManager.SaveAll", false)
  soundness.numbers()
end

local cases, failures, tried = all_cases(), {}, 0
local part, parts = (options.share or "1/1"):match("(%d+)/(%d+)")
math.randomseed(tonumber(options.seed or 1))
for index = tonumber(part), options.cases == "all" and #cases or tonumber(options.cases or 100), tonumber(parts) do
  local case = cases[options.cases == "all" and index or math.random(#cases)]
  local passed, reason = pcall(try, case)
  if not passed then
    local damage = case.damage == missing and "missing" or saves.show(case.damage)
    failures[#failures + 1] = ("%s, with %s %s: %s"):format(case.scene, case.key, damage, reason)
  end
  tried = tried + 1
end
print(("tried %d of %d cases"):format(tried, #cases))
assert(#failures == 0, table.concat(failures, "\n"))
