-- Colours told apart as the eye does, by hue, so that light and shade matter less.
local hues = {}

-- Red, green and blue in shares of their sum.
function hues.of(colour)
  local sum = colour[1] + colour[2] + colour[3] + 1e-9
  return { colour[1] / sum, colour[2] / sum, colour[3] / sum }
end

-- The key of `choices`, a table of colours, whose hue lies nearest that of `colour`.
function hues.nearest(colour, choices)
  local wanted, nearest, best = hues.of(colour), nil, math.huge
  for key, choice in pairs(choices) do
    local drawn = hues.of(choice)
    local distance = (drawn[1] - wanted[1]) ^ 2 + (drawn[2] - wanted[2]) ^ 2 + (drawn[3] - wanted[3]) ^ 2
    if distance < best then nearest, best = key, distance end
  end
  return nearest
end

return hues
