-- The nursery's puzzles, by hand.
local nursery = {}

nursery.sequences = {
  "Orange Purple Red Yellow Blue",
  "Blue Blue Blue Orange Yellow Red Red",
  "Red Red Blue Blue Blue Orange Purple Yellow Red Red Blue Blue Blue Orange Purple Yellow",
}

-- Starts a level, watches its demonstration, and answers with these colours.
function nursery.play_lights(colours)
  tap("LightsMazeButtonHolder")
  wait_until(function() return get("LightsMaze.answering") end, 15)
  for colour in colours:gmatch("%a+") do
    tap(colour .. "Screen")
    wait(0.15)
  end
  wait_until(function() return get("LightsMaze.finished") or not get("LightsMaze.playing") end, 10)
end

function nursery.solve_lights()
  for _, colours in ipairs(nursery.sequences) do nursery.play_lights(colours) end
end

function nursery.slide_arrow(pixels)
  drag("NurseryArrow(NurseryArrow)", 0, pixels)
  wait(2)
end

function nursery.flip(side)
  tap("T_NurseryEnergy" .. side)
  wait(1)
end

return nursery
