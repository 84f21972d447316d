-- The dungeon's cabin, by touch.
local items = require "playthrough.support.items"

local cabin = {}

local sockets = { electroBallMusic = "One", electroBallDungeon2 = "Two", electroBallDungeon3 = "Three",
                  electroBallDungeon4 = "Four", electroBallDungeon5 = "Five" }

-- In the cabin: its lamp glows green once a ball powers it, and red before.
function cabin.powered()
  local lamp = assert(seen("CabinLamp"), "the cabin's lamp is out of sight")
  return lamp.color[2] > lamp.color[1]
end

function cabin.power(ball)
  items.use(ball, "RP_ElevatorElectroBall" .. sockets[ball])
  assert(cabin.powered(), ball .. " did not power the cabin")
end

-- Presses the down button and waits for the next floor, or for what lies below the last.
function cabin.ride()
  local from = get("RotateCam.lastCollider")
  tap("ElevatorDownButtonAnim")
  settle()
  if get("RotateCam.lastCollider") == from then error("the cabin did not leave " .. from, 2) end
  wait(1) -- for the door
end

return cabin
