-- The winter zone's controls, by touch.
local walking = require "playthrough.support.walking"

local winter = {}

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

local function look(name) return assert(seen(name), name .. " is out of sight") end

-- Where a slider comes to rest, as it sinks back by itself.
local function resting(slider)
  local before = look(slider)
  for _ = 1, 100 do
    wait(0.2)
    local now = look(slider)
    if now.x == before.x and now.y == before.y then return now end
    before = now
  end
  error(slider .. " never came to rest")
end

-- At a timing puzzle: each slider's track, measured from where it rests toward its window, in pixels of the screen.
local function track(colour, number)
  local slider, window = colour .. "Slider" .. number, look(colour .. "Window" .. number)
  local rest = resting(slider)
  local across = math.abs(window.x - rest.x) > math.abs(window.y - rest.y)
  local key, length = across and "x" or "y", across and "width" or "height"
  local way = window[key] > rest[key] and 1 or -1
  local function along() return (look(slider)[key] - rest[key]) * way end
  local low = (window[key] - rest[key]) * way - window[length] / 2
  return { button = colour .. "ButtonHolder", along = along, low = low + window[length] / 10, last = 0 }
end

-- Pushes each slider again once it sinks to the foot of its window, or rests below it, until all three stand in their
-- windows at once.
function winter.solve_sliders(number)
  local tracks = {}
  for _, colour in ipairs { "Yellow", "Purple", "Red" } do tracks[#tracks + 1] = track(colour, number) end
  for _ = 1, 300 do
    if get(("HintManager.winterZoneTiming%dMazeCompleted"):format(number)) then return end
    for _, slider in ipairs(tracks) do
      local now = slider.along()
      if now < slider.low and now <= slider.last + 1 then tap(slider.button) end
      slider.last = now
    end
    wait(0.1)
  end
  error("the sliders of timing puzzle " .. number .. " never stood in their windows at once")
end

-- A switch that is on glows orange; one that is off is dark.
local function lit(switch)
  return look(switch).color[1] > 0.4
end

-- At the switches: the left engine's power, by the levels of it that glow, as many as the slider puzzles have given.
function winter.left_power()
  local lamps = seen("LeftPowerLamp")
  return lamps and (lamps.parts and #lamps.parts or 1) or 0
end

-- Leaves so many switches on, presses play and waits for the halves to stand still.
function winter.play(switches)
  -- A touch that the game does not take, as one at the end of a turn of the view may not be, is made again.
  for number = 1, 4 do
    local wanted = number <= switches
    for _ = 1, 3 do
      if lit("SCR" .. number) == wanted then break end
      tap("SCR" .. number)
      wait(0.2)
    end
    assert(lit("SCR" .. number) == wanted, "switch " .. number .. " does not answer")
  end
  tap("WinterZonePlayButton")
  wait(0.5)
  wait_until(function() return not get("IceMaze.processing") end, 10)
end

function winter.wait_for_the_thaw()
  wait_until(function() return get("IceMaze.completed") end, 15)
end

return winter
