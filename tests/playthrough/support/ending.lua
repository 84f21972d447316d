-- The last scene's stretches, by touch.
local items = require "playthrough.support.items"
local walking = require "playthrough.support.walking"

local ending = {}

-- In the corridor's order; the orange door has no room.
ending.doors = {
  { colour = "Blue", screen = "FirstScreen" },
  { colour = "Cyan", screen = "SecondScreen" },
  { colour = "Yellow", screen = "ThirdScreen" },
  { colour = "Purple", screen = "FourthScreen" },
  { colour = "Green", screen = "FifthScreen" },
  { colour = "Orange" },
  { colour = "Red", screen = "SixthScreen" },
}

function ending.escape()
  walking.go("T_EndingPlatform")
  walking.expect_at("T_EndingPlatform3")
  walking.go("T_EndingMountainCave", "T_EndingMountainCave2", "T_EndingMountainCave3")
  for leg = 4, 12 do walking.go("T_Ending" .. leg) end
end

function ending.ride_up()
  walking.go("T_Lava", "T_LastEngine")
  items.take("LastEngine(LE)")
  walking.back_to("T_Ending12")
  walking.go("T_LastElevator")
  items.use("lastEngine", "RP_EngineToLastElevator")
  tap("Button")
  settle()
  walking.expect_at("T_CorridorStart")
end

-- From beside its door into a room, and back there after `inside`.
function ending.visit(door, inside)
  walking.go("T_" .. door.colour .. "Door2", "T_" .. door.colour .. "Room")
  inside()
  walking.back_to("T_" .. door.colour .. "Door")
end

return ending
