-- The well's buttons: a wrong press starts the count again, and a save keeps the lit lamp.
local hints = require "playthrough.support.hints"
local resume = require "game.support.resume"
local save_and_relaunch = require "game.support.save_and_relaunch"
local walking = require "playthrough.support.walking"

local function press(...)
  for _, button in ipairs { ... } do
    tap("WellButton" .. button)
    wait(0.5)
  end
end

resume("CrossroadSave")
walking.back_to("T_ToTheCrossroad")
walking.go("T_Well")
for _, case in ipairs { { { "Right" }, 0 }, { { "Left", "Left" }, 1 }, { { "Left", "Right", "Right" }, 0 } } do
  press(table.unpack(case[1]))
  assert(get("WellMaze.rightPresses") == case[2] and not get("WellLamp.active"), table.concat(case[1], " "))
end
press("Left", "Right", "Left")
assert(get("WellLamp.active") and get("HintManager.currentMaze") == "null")

save_and_relaunch("crossroad")
assert(get("WellLamp.active"), "the lamp is dark after a new launch")

resume("CrossroadSave")
walking.back_to("T_ToTheCrossroad")
walking.go("T_Well")
hints.quick_solution()
assert(get("WellLamp.active"))
