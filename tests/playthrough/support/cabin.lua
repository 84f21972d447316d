-- The dungeon's cabin, by touch.
local items = require "playthrough.support.items"

local cabin = {}

local sockets = { electroBallMusic = "One", electroBallDungeon2 = "Two", electroBallDungeon3 = "Three",
                  electroBallDungeon4 = "Four", electroBallDungeon5 = "Five" }

function cabin.power(ball)
  items.use(ball, "RP_ElevatorElectroBall" .. sockets[ball])
  assert(get("RotateCam.elevatorHasEnergy"), ball .. " did not power the cabin")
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
