-- The cave's teleporter, by touch.
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local teleporter = {}

local function send(zone)
  tap("ToThe" .. zone)
  wait_until(function() return scene() == zone end, 5)
  settle()
  walking.expect_at("T_" .. zone .. "Start")
end

-- `zone` is the scene's name. The game saves as it sends the player off, and resumes on this side.
function teleporter.travel(zone)
  send(zone)
  saving.story_saved("Teleporter")
  if options.relaunch then send(zone) end
end

function teleporter.come_back(zone)
  walking.back_to("T_" .. zone .. "Start")
  tap("T_" .. zone .. "Exit")
  settle()
  walking.expect_at("T_MountainTeleportElevatorUp")
end

return teleporter
