-- Walks to the save machine "crossroad" or "afterBridge", saves, starts the game anew and ends where the ways part.
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local ways = {
  crossroad = { "T_ToTheCrossroad", "T_ToTheCrossroadCenter" },
  afterBridge = { "AfterBridge", "T_LaserRight", "T_AfterBridgeSave" },
}

return function(place)
  local way = ways[place]
  walking.back_to(way[1])
  walking.go(table.unpack(way, 2))
  saving.save_here(place)
  saving.relaunch()
  walking.back_to(way[1])
end
