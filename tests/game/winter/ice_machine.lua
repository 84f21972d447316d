-- The timing puzzles and the two engines: right and wrong answers, quick solutions, and what a save keeps.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"
local winter = require "playthrough.support.winter"

local go_to = winter.go_to

-- Both powers, the groups of gears that turn, and the steps at which the halves stand.
local function expect(wanted)
  wait(4.5)
  local turning = 0
  for level = 1, 4 do
    if get(("IceMaze.gears%d.1.enabled"):format(level)) then turning = turning + 1 end
  end
  local function step(side) return math.floor((get(side .. "Mech.localPosition.x") + 12.05) / 2.5 + 0.5) end
  local found = ("power %d/%d, gears %d, steps %d/%d"):format(get("IceMaze.progressLeft"), get("IceMaze.progressRight"),
    turning, step "left", step "right")
  if found ~= wanted then error(("%s, not %s"):format(found, wanted), 2) end
end

local function pulses_heard() return math.floor((get("generatorsAS.pitch") - 1) * 10 + 1.5) end

local function solve(number)
  go_to("Buttons" .. number)
  winter.solve_sliders(number)
end

local function play(switches)
  go_to "Screens"
  winter.play(switches)
end

local function save_and_relaunch()
  go_to "Save"
  saving.save_here("winterZone")
  saving.relaunch()
  walking.expect_at("T_WinterZoneSave")
end

-- Nothing moves without power, and the ice keeps the crystal.
resume("WinterZoneSave")
collisions()
play(2)
expect "power 0/2, gears 0, steps 0/0"
go_to "View"
walking.go("T_WinterZoneCrystal")
tap("WinterCrystal(WinterZone)")
settle()
assert(not items.holds("winterZoneCrystal"))

-- Two sliders in their windows are not enough, and a slider stops at the end of its track.
go_to "Buttons1"
winter.press("YYYYYY")
assert(get("WinterButtons1Maze.yellowVector.x") == 75)
winter.press("RRR")
wait(25)
assert(get("WinterButtons1Maze.yellowObj.localPosition.x") == 0 and get("HintManager.currentMaze") == "WinterZoneTiming1Maze")

-- Unequal powers switch the left engine off and undo its puzzle.
solve(2)
play(0)
expect "power 1/0, gears 1, steps 1/0"
play(1)
expect "power 1/1, gears 1, steps 1/1"
play(3)
expect "power 0/3, gears 0, steps 0/0"
assert(not get("HintManager.winterZoneTiming2MazeCompleted") and not get("SaveManager.winterZoneTiming2Completed"))

-- In two stages, with a pulse for each step gained.
solve(1)
expect "power 3/3, gears 3, steps 3/0"
assert(pulses_heard() == 3)
go_to "Screens"
assert(winter.left_power() == 3, winter.left_power() .. " of the left engine's lamps glow, not 3")
play(3)
solve(2)
expect "power 4/3, gears 4, steps 4/3"
assert(pulses_heard() == 1 and not get("HintManager.winterZoneIceMazeCompleted"))
play(4)

-- Once the halves have met they stay together, even while the ice is still melting.
play(2)
assert(not get("IceMaze.completed"))
winter.wait_for_the_thaw()
play(1)
expect "power 4/1, gears 4, steps 4/4"
walking.expect_clear_ways()

for _, case in ipairs {
  { at = "Buttons1", leaves = "power 3/0, gears 3, steps 3/0", thaws = false },
  { at = "Buttons2", leaves = "power 1/0, gears 1, steps 1/0", thaws = false },
  { at = "View", leaves = "power 4/0, gears 4, steps 4/4", thaws = true },
} do
  resume("WinterZoneSave")
  go_to(case.at)
  hints.quick_solution()
  expect(case.leaves)
  save_and_relaunch()
  assert(get("IceMaze.completed") == case.thaws and get("Ice.active") ~= case.thaws)
  expect(case.leaves)
end
