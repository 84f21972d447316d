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

-- The markers on the screen now, each with where it shows, the lowest first.
function walking.markers_in_view()
  local markers = {}
  for _, name in ipairs(tappable()) do
    local shown = name:find("^T_") and seen(name)
    if shown then markers[#markers + 1] = { name = name, x = shown.x, y = shown.y } end
  end
  table.sort(markers, function(a, b) return a.y < b.y end)
  return markers
end

-- The one thing on the screen now whose name matches the pattern: a part of what stands before the player, whose name
-- may tell where it is but not what it is for.
function walking.in_view(pattern, what)
  local found
  for _, name in ipairs(tappable()) do
    if name:find(pattern) then
      if found then error(("both %s and %s are %s"):format(found, name, what), 2) end
      found = name
    end
  end
  if not found then error(what .. " is not in view", 2) end
  return found
end

-- Whether a tap on the marker would be answered now, wherever it is.
function walking.is_open(marker) return get(marker .. ".Collider.enabled") end

-- The eye has passed through nothing since `collisions` was last called.
function walking.expect_clear_ways()
  local passed_through = collisions()
  if #passed_through > 0 then error(table.concat(passed_through, "\n"), 2) end
end

return walking
