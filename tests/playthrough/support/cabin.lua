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
  if from == "T_DungeonElevator5" then
    wait_until(function() return scene() == "Portals" end, 20)
  else
    wait_until(function() return get("RotateCam.lastCollider") ~= from end, 20)
    wait(1)
  end
  settle()
end

return cabin
