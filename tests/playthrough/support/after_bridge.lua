-- The bridge and the machines after it, by touch.
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local walking = require "playthrough.support.walking"

local land = {}

function land.cross()
  touch("began", 540, 1400)
  wait_until(function() return get("RotateCam.lastCollider") == "AfterBridge" end, 20)
  touch("ended", 540, 1400)
  settle()
end

-- `house` is "First" or "Second".
function land.unlock_door(house)
  for _, corner in ipairs { "LeftUp", "LeftDown", "RightUp", "RightDown" } do tap(house .. corner) end
  wait(0.2)
end

function land.open_door(house)
  land.unlock_door(house)
  drag("T_" .. house .. "DoorMaze", 0, -330)
  wait(2)
end

local colours = {
  First = { "GreenFirstParentRightTop", "PurpleFirstParentCenter", "RedFirstParentRightDown" },
  Second = { "PurpleSecondParentCenterUp", "YellowSecondParentRightCenter", "GreenSecondParentCenter",
             "GreenSecondParentLeftCenter", "YellowSecondParentRightDown", "RedSecondParentCenterDown",
             "BlueSecondParentLeftDown" },
}

function land.set_colours(house)
  for _, button in ipairs(colours[house]) do tap(button) end
  wait(0.1)
end

local function spot() return get("laserRayFreeScript.LaserRayFree.LaserEnd.position") end

local function tilt_for(height) return math.deg(math.atan(height - 10, 19.6)) end

-- Holds the arrows until the beam's spot on the wall has come to each { x = } or { y = } in turn.
function land.steer(...)
  for _, goal in ipairs { ... } do
    if goal.x then
      local way = goal.x - spot()[1]
      hold(way > 0 and "LaserRightMove" or "LaserLeftMove", math.abs(way) / 4.8)
    else
      local way = tilt_for(goal.y) - tilt_for(spot()[2])
      hold(way > 0 and "LaserRotateUp" or "LaserRotateDown", math.abs(way) / 8)
    end
    wait(0.1)
  end
end

-- From between the panels.
function land.paint_left_panel()
  land.steer({ y = 13.4 }, { x = -469.8 }, { y = 10 }, { y = 13.4 }, { x = -463 }, { y = 6.6 }, { y = 13.4 },
             { x = -456.2 }, { y = 10 })
end

function land.paint_right_panel()
  land.steer({ y = 18.5 }, { x = -492.5 }, { y = 4.9 }, { x = -499.3 }, { y = 15.1 }, { y = 4.9 }, { x = -506.1 },
             { y = 18.5 }, { x = -517 }, { y = 11.7 }, { x = -512.9 }, { y = 8.3 })
end

-- At the generator of that colour, such as "Red", with its crystal in the inventory.
function land.charge(colour)
  items.use(colour:lower() .. "AfterBridge", "RP_AfterBridgeCrystalTo" .. colour .. "Power")
  tap("T_" .. colour .. "PowerButton")
  wait(1)
  items.take(("%sAfterBridge(%sPower)"):format(colour, colour))
end

function land.switch_music()
  notes.open_pause()
  tap("MusicSwitch")
  wait(0.3)
  tap("PauseButton")
  wait(1.5)
end

-- From anywhere in the land, by way of the bridge's end.
function land.visit(...)
  walking.back_to("AfterBridge")
  walking.go(...)
end

return land
