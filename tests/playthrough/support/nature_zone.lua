-- The nature zone's handles and laser console, by touch.
local walking = require "playthrough.support.walking"

local nature = {}

nature.holders = { "LH2", "LH1", "RH1", "RH2" }
nature.sequence = { 278, 276, 278, 276, 279 }

-- From the fork and back to it. The handle is pulled to the bottom first, so that the way up is always the same.
function nature.set_pillar(number, step)
  walking.go("T_NatureZonePillar" .. number)
  drag(nature.holders[number], 0, -800)
  if step > 0 then drag(nature.holders[number], 0, 25 + step * 190) end
  assert(get(("SaveManager.pillar%dPos"):format(number)) == step, "the handle missed its step")
  walking.back_to("T_NatureZoneFork")
end

function nature.press(cubes)
  for _, cube in ipairs(cubes) do
    tap("Cube." .. cube)
    wait(0.3)
  end
end

return nature
