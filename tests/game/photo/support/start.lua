-- Begins at the crossroad with the photo camera picked up.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

return function(keys)
  keys = keys or {}
  keys.CameraPickedUp = true
  resume("CrossroadSave", keys)
  walking.back_to("T_ToTheCrossroad")
end
