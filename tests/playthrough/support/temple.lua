-- The laboratory's lock and the temple's buttons, by touch.
local walking = require "playthrough.support.walking"

local temple = {}

local floors = {
  { button = "T_TempleElevatorButton", timer = "ButtonTimerMech", presses = 2, above = "TempleSecondFloor" },
  { button = "T_TempleElevatorButton1", timer = "ButtonTimerMech1", presses = 5, above = "TempleThirdFloor" },
  { button = "T_TempleElevatorButton2", timer = "ButtonTimerMech2" },
}

local function press(name)
  tap(name)
  wait(0.4)
end

function temple.enter_lab_code(buttons)
  for _, number in ipairs(buttons) do press("T_LabMazeButton" .. (number == 1 and "" or number)) end
  wait(1)
end

function temple.enter_laser_code(cubes)
  for _, number in ipairs(cubes) do press("Cube." .. number) end
end

-- Presses that floor's button so many times and waits for the verdict.
function temple.count(floor, presses)
  for _ = 1, presses do press(floors[floor].button) end
  wait_until(function() return not get(floors[floor].timer .. ".startTimer") end, 3)
end

-- From the lift of that floor to the floor above.
function temple.ride_up(floor)
  temple.count(floor, floors[floor].presses)
  wait_until(function() return get("RotateCam.lastCollider") == floors[floor].above end, 5)
  settle()
end

-- From the floor above, down onto the lift and with it to that floor.
function temple.ride_down(floor)
  walking.expect_at(floors[floor].above)
  back()
  wait(0.1)
  settle()
  tap(floors[floor].button)
  wait_until(function() return get("backON.active") end, 5)
end

return temple
