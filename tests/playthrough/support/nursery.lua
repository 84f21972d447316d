-- The nursery's puzzles, by hand.
local nursery = {}

-- The five lights round the start button of the lights game.
local lights = { "BlueScreen", "OrangeScreen", "PurpleScreen", "YellowScreen", "RedScreen" }

-- Where each light shows on the screen.
local function places()
  local found = {}
  for _, light in ipairs(lights) do found[light] = assert(seen(light), light .. " is out of sight") end
  return found
end

-- The light drawn nearest that point of the screen.
local function light_at(found, x, y)
  local nearest, distance = nil, math.huge
  for _, light in ipairs(lights) do
    local away = (found[light].x - x) ^ 2 + (found[light].y - y) ^ 2
    if away < distance then nearest, distance = light, away end
  end
  return nearest
end

-- Starts a level and watches its demonstration, ten looks a second, until the lights wait for the answer: the lights
-- in the order in which they lit. A light flares as it lights, and its flare is gone for a moment before it lights
-- again.
function nursery.watch_lights()
  local found, shown, flaring = places(), {}, false
  tap("LightsMazeButtonHolder")
  for _ = 1, 300 do
    local flare = seen("Flare")
    if flare and not flaring then shown[#shown + 1] = light_at(found, flare.x, flare.y) end
    flaring = flare ~= nil
    if get("LightsMaze.answering") then return shown end
    wait(0.1)
  end
  error("the lights never waited for an answer")
end

-- Whether all five lights glow, and in which colour most: "green", "red" or "other".
local function glow()
  local lit = seen("Lit")
  if not lit or #(lit.parts or {}) < #lights then return nil end
  local red, green = lit.color[1], lit.color[2]
  return green > red + 0.3 and "green" or red > green + 0.3 and "red" or "other"
end

-- Touches the lights in that order, and watches them until the level is over: whether they all glowed green, as for a
-- round won, and never flashed red, as for one lost.
function nursery.answer_lights(order)
  for _, light in ipairs(order) do
    tap(light)
    wait(0.15)
  end
  local won, lost = false, false
  for _ = 1, 50 do
    local colour = glow()
    won, lost = won or colour == "green", lost or colour == "red"
    -- A round won or lost lets the start button go again; the last one keeps the lights, which turn green.
    if not get("LightsMaze.playing") or get("LightsMaze.finished") and won then return won and not lost end
    wait(0.2)
  end
  error("the lights game did not end its level")
end

-- Plays a level as it is shown: whether it was won.
function nursery.play_lights() return nursery.answer_lights(nursery.watch_lights()) end

-- Plays level after level until the lights are done.
function nursery.solve_lights()
  for round = 1, 10 do
    if not nursery.play_lights() then error("the lights refused what they showed in round " .. round) end
    if get("LightsMaze.finished") then return end
  end
  error("the lights game does not end")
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
