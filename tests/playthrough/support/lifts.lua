-- Riding the lifts, by touch.
local walking = require "playthrough.support.walking"

local lifts = {}

-- Presses the button of the lift that the player stands on and waits for its other end.
function lifts.ride(button)
  local from = get("RotateCam.lastCollider")
  tap(button)
  wait_until(function() return get("RotateCam.lastCollider") ~= from end, 60)
  settle()
end

-- Each step is a lift's button, "back" or a marker.
function lifts.travel(...)
  for _, step in ipairs { ... } do
    if step:find("^ElevatorButton") then
      lifts.ride(step)
    elseif step == "back" then
      back()
      settle()
    else
      walking.go(step)
    end
  end
end

return lifts
