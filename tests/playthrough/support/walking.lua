-- Getting about, by touch.
local hints = require "playthrough.support.hints"

local walking = {}

function walking.expect_at(viewpoint)
  local here = get("RotateCam.lastCollider")
  if here ~= viewpoint then error(("expected to be at %s, not at %s"):format(viewpoint, here), 2) end
end

-- Taps each marker in turn and waits for the arrival.
function walking.go(...)
  for _, marker in ipairs { ... } do
    local from = get("RotateCam.lastCollider")
    tap(marker)
    settle()
    if get("RotateCam.lastCollider") == from then error(marker .. " did not lead away from " .. from, 2) end
    hints.read_if_new()
  end
end

-- Presses the back control until the player stands at that viewpoint.
function walking.back_to(viewpoint)
  for _ = 1, 20 do
    if get("RotateCam.lastCollider") == viewpoint then return end
    wait_until(function() return get("backON.active") end, 10)
    back()
    settle()
  end
  error("the way back does not pass " .. viewpoint, 2)
end

-- Whether a tap on the marker would be answered now, wherever it is.
function walking.is_open(marker) return get(marker .. ".Collider.enabled") end

-- The eye has passed through nothing since `collisions` was last called.
function walking.expect_clear_ways()
  local passed_through = collisions()
  if #passed_through > 0 then error(table.concat(passed_through, "\n"), 2) end
end

return walking
