-- Walks back to the crossroad's machine, saves, starts the game anew and ends where the ways part.
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

return function()
  walking.back_to("T_ToTheCrossroad")
  walking.go("T_ToTheCrossroadCenter")
  saving.save_here("crossroad")
  saving.relaunch()
  walking.back_to("T_ToTheCrossroad")
end
