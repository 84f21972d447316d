-- The winter zone's controls, by touch.
local walking = require "playthrough.support.walking"

local winter = {}

-- Presses that solve each timing puzzle from rest, at the easy pace of two a second.
local presses = { "YYYYRRRP", "RRRRRPYYY" }
local holders = { Y = "YellowButtonHolder", P = "PurpleButtonHolder", R = "RedButtonHolder" }

-- Every way leads by the gate.
function winter.go_to(place)
  local viewpoint = "T_WinterZone" .. place
  if get("RotateCam.lastCollider") == viewpoint then return end
  walking.back_to("T_WinterZoneStart")
  walking.go(viewpoint)
end

function winter.press(letters)
  for letter in letters:gmatch "." do
    tap(holders[letter])
    wait(0.45)
  end
end

function winter.solve_sliders(number)
  winter.press(presses[number])
  wait_until(function() return get(("HintManager.winterZoneTiming%dMazeCompleted"):format(number)) end, 5)
end

-- A switch that is on glows orange; one that is off is dark.
local function lit(switch)
  local shown = assert(seen(switch), switch .. " is out of sight")
  return shown.color[1] > 0.4
end

-- At the switches: the left engine's power, by the levels of it that glow, as many as the slider puzzles have given.
function winter.left_power()
  local lamps = seen("LeftPowerLamp")
  return lamps and (lamps.parts and #lamps.parts or 1) or 0
end

-- Leaves so many switches on, presses play and waits for the halves to stand still.
function winter.play(switches)
  for number = 1, 4 do
    if lit("SCR" .. number) ~= (number <= switches) then tap("SCR" .. number) end
  end
  tap("WinterZonePlayButton")
  wait(0.5)
  wait_until(function() return not get("IceMaze.processing") end, 10)
end

function winter.wait_for_the_thaw()
  wait_until(function() return get("IceMaze.completed") end, 15)
end

return winter
