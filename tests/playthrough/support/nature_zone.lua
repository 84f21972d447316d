-- The nature zone's handles and laser console, by touch.
local walking = require "playthrough.support.walking"

local nature = {}

nature.holders = { "LH2", "LH1", "RH1", "RH2" }
nature.sequence = { 278, 276, 278, 276, 279 }

local function height(holder) return assert(seen(holder), holder .. " is out of sight").y end

-- From the fork and back to it. The handle is pushed to the top and pulled to the bottom first, so that the way up
-- is always the same and the handle's four steps are seen to lie evenly between the two.
function nature.set_pillar(number, step)
  local holder = nature.holders[number]
  walking.go("T_NatureZonePillar" .. number)
  drag(holder, 0, 800)
  local top = height(holder)
  drag(holder, 0, -800)
  local bottom = height(holder)
  if step > 0 then drag(holder, 0, 25 + step * 190) end
  assert(math.floor(4 * (height(holder) - bottom) / (top - bottom) + 0.5) == step, "the handle missed its step")
  walking.back_to("T_NatureZoneFork")
end

function nature.press(cubes)
  for _, cube in ipairs(cubes) do
    tap("Cube." .. cube)
    wait(0.3)
  end
end

return nature
