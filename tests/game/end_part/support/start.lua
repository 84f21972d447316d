-- Arranged saves in the end part.
local resume = require "game.support.resume"

local start = {}

-- Stored keys that put diamonds, given by colour, at a place.
function start.diamonds_at(place, colours, keys)
  for _, colour in ipairs(colours) do keys[colour .. "DiamondPosition"] = place end
  return keys
end

-- Stands at the fork, having come from the tunnel with its doors shut again; in English unless the language is given.
function start.at_fork(keys, language)
  resume("StoryTunnelCaveSave", keys, nil, language)
  for _ = 1, 5 do
    back()
    settle()
  end
end

-- In the end room, its door open; in English unless the language is given.
function start.in_end_room(keys, language)
  keys.EndRoomDoorOpened = true
  resume("EndGameSave", keys, nil, language)
  back()
  settle()
end

return start
