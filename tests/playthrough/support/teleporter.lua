-- The cave's teleporter, by touch.
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"

local teleporter = {}

local function send(zone)
  tap("ToThe" .. zone)
  wait_until(function() return scene() == zone end, 5)
  settle()
end

-- `zone` is the scene's name. The game saves as it sends the player off, and resumes on this side.
function teleporter.travel(zone)
  send(zone)
  saving.story_saved("Teleporter")
  if options.relaunch then send(zone) end
end

return teleporter
