-- A first run in which the player reads the meadow's hint and then leaves the puzzle to the drone.
local hints = require "playthrough.support.hints"
local walking = require "playthrough.support.walking"

launch { language = "Russian" }
wait_until(function() return scene() == "Base" end, 10)
settle()
assert(hints.read_hint():find("рычаг"))
hints.quick_solution()
walking.go("T_ToThe1Door", "T_ToTheCrossroad")
walking.expect_at("T_ToTheCrossroad")
