-- From the crossroad to the end room, through doors that were opened before the dungeon.
local cave = require "playthrough.support.cave"
local end_part = require "playthrough.support.end_part"
local walking = require "playthrough.support.walking"

return function()
  cave.enter()
  cave.pass_final_door()
  end_part.ride_out()
  walking.go("T_EndRoom")
end
