-- The lock, the counting buttons and the roof's laser: wrong answers, the drone's solutions, and what a save keeps.
local hints = require "playthrough.support.hints"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local save_and_relaunch = require "game.support.save_and_relaunch"
local temple = require "playthrough.support.temple"
local walking = require "playthrough.support.walking"

local go, back_to, expect_at = walking.go, walking.back_to, walking.expect_at

local function near(a, b) return math.abs(a - b) < 0.01 end
local function eye_height() return get("Rig.position")[2] end

local function start()
  resume("CrossroadSave")
  back_to("T_ToTheCrossroad")
end

local function to_first_lift() go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleElevator") end

-- The first lift's screen fades to the next floor 1.4 s after the right count, neither sooner nor later.
local function to_third_floor()
  temple.count(1, 2)
  local verdict = frames()
  wait_until(function() return get("ScreenFadeToBlack.Animator.state") == "FadeToBalck(No Events)" end, 5)
  local delay = (frames() - verdict) / 60
  assert(math.abs(delay - 1.4) < 0.05, ("the floor changed %.2f s after the count"):format(delay))
  wait_until(function() return get("RotateCam.lastCollider") == "TempleSecondFloor" end, 5)
  settle()
  go("T_ToTheTempleElevator1")
  temple.ride_up(2)
end

-- The lock.
start()
go("T_ToTheLabEnterMaze")
for _, case in ipairs { { { 1 }, 0 }, { { 3, 1 }, 2 }, { { 3 }, 0 }, { { 3, 1, 2, 2 }, 0 }, { { 3, 1, 2 }, 3 } } do
  temple.enter_lab_code(case[1])
  wait(2)
  local progress = case[2]
  assert(get("LabEnterMaze.progress") == progress and near(get("LabGate.Renderer.blendWeight"), 25 * progress))
  assert(near(get("labEnter.Slab.localPosition")[2], progress > 0 and 0.2 or -1), "the first platform shows the progress")
end
back_to("T_ToTheCrossroad")
go("T_ToTheLabEnter")
refusal.out_of_reach("T_ToTheLab", "its collider is off", "the laboratory is shut until the lock is solved")
back_to("T_ToTheCrossroad")
go("T_ToTheLabEnterMaze")
hints.quick_solution()
temple.enter_lab_code { 1 }
assert(get("labEnter4.Animator.state") == "LabEnter4", "a solved lock keeps its platforms up")

-- The counts: too few and too many are refused, and the next attempt starts from nothing. The bar over the button
-- counts the presses as they come and shows the count that was refused in red.
back_to("T_ToTheCrossroad")
to_first_lift()
local function bar() return get("firstTempleLiftResult.Animator.state"), get("firstTempleLiftCount.activeInHierarchy") and get("firstTempleLiftCount.Text.text") end
for _, presses in ipairs { 1, 3 } do
  tap("T_TempleElevatorButton")
  wait(0.2)
  local state, shown = bar()
  assert(state == "Counting" and shown == "☀ × 1", ("the first press shows %s %s"):format(state, shown))
  -- The strip under the count shrinks with the time left for the next press.
  local left = get("firstTempleLiftTimeLeft.localScale")[1]
  wait(0.5)
  local later = get("firstTempleLiftTimeLeft.localScale")[1]
  assert(get("firstTempleLiftTimeLeft.activeInHierarchy") and left > 0.8 and math.abs(left - later - 0.25) < 0.02,
    ("time left %.2f, then %.2f"):format(left, later))
  wait(0.2)
  temple.count(1, presses - 1)
  wait(0.2)
  state, shown = bar()
  assert(state == "Wrong" and shown == "☀ × " .. presses, ("%d presses show %s %s"):format(presses, state, shown))
  assert(not get("firstTempleLiftTimeLeft.activeInHierarchy"), "the strip outlasts the count")
  wait(3)
  expect_at("T_ToTheTempleElevator")
  assert(get("backON.active") and near(eye_height(), 13.5))
end
to_third_floor()

-- A wrong count at the ladder must not give the back control to a player who has left for the lift's top.
tap("T_TempleElevatorButton2")
back()
wait(4)
expect_at("T_ToTheTempleElevator1")
assert(not get("backON.active") and not get("RotateCam.templeLadderActivated"))
tap("T_TempleElevatorButton1")
wait(3.5)
assert(get("backON.active") and near(eye_height(), 32.4), "the lift has brought the player down")
temple.ride_up(2)
temple.count(3, 2)
wait(2)

-- The laser. A wrong fourth-symbol press is not the first of a new attempt.
go("T_ToTheTempleRoof", "T_ToTempleLaserMaze")
for _, cubes in ipairs { { 278, 276, 275, 278, 279 }, { 278, 278, 276, 275, 278, 277, 279 }, { 278, 276, 275, 278, 277, 277, 279 } } do
  temple.enter_laser_code(cubes)
  assert(get("TempleLaserMaze.progress") == 0 and not get("TempleLaserMaze.completed"))
end
assert(not get("LaserRay.shouldActivateSensor"))
-- The window over the keys shows the row as it is pressed, holds a refused row in red, then empties; once launched
-- it shows the sequence in green.
local function window() return get("TempleLaserCode.Animator.state"), get("TempleLaserCodeText.Text.text") end
temple.enter_laser_code { 278, 276 }
assert(select(2, window()) == "◆  ■  ?  ?  ?", select(2, window()))
tap("Cube.279")
wait(0.3)
local state, shown = window()
assert(state == "Refused" and shown == "◆  ■  ?  ?  ?", state .. " " .. shown)
wait(1.6)
assert(select(2, window()) == "?  ?  ?  ?  ?", "a refused row stays")
hints.quick_solution()
wait_until(function() return get("LaserRay.shouldActivateSensor") end, 6)
state, shown = window()
assert(state == "Solved" and shown == "◆  ■  ▲  ◆  ●", state .. " " .. shown)
back_to("TempleThirdFloor")
temple.ride_down(2)
back_to("TempleSecondFloor")
temple.ride_down(1)

-- All three stay solved.
save_and_relaunch("crossroad")
assert(get("TempleLaserMaze.completed") and get("LaserRay.shouldActivateSensor") and get("LaserRay.laserLength") > 400)
collisions()
go("T_ToTheLabEnter", "T_ToTheLab")
back_to("T_ToTheCrossroad")
to_first_lift()
to_third_floor()
assert(not get("T_TempleElevatorButton2.Collider.enabled") and near(get("templeLadder.Ladder.localPosition")[2], 0))
go("T_ToTheTempleRoof")
assert(get("HintManager.currentMaze") ~= "TempleRoofMaze")
walking.expect_clear_ways()

-- The drone turns the laser from the green generator as well.
start()
set("HintManager.currentMaze", "AfterBridgeGreenMaze")
call("HintManager.HintyHelp")
wait(0.1)
assert(get("TempleLaserMaze.completed") and get("LaserRay.shouldActivateSensor") and get("HintManager.templeRoofMazeCompleted"))
