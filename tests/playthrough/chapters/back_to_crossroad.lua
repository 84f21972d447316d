-- From the end room to the crossroad with empty hands, as the cabin demands, and the way to the descent raised again.
local end_part = require "playthrough.support.end_part"
local items = require "playthrough.support.items"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

return function()
  end_part.visit("T_RightEndGenerator", function() items.take("Activator(RightEndEngine)") end)
  end_part.visit("T_EndRoomSave", function()
    saving.open_holder("endGame")
    items.use("purpleDiamond", "RP_PurpleDiamondCrossroad")
    saving.close_holder()
    saving.save_here("endGame")
  end)
  end_part.ride_back()
  walking.back_to("T_MountainCaveStart")
  walking.back_to("T_ToTheCrossroad")

  walking.go("T_ToThePlatformActivator")
  items.use("activator", "RP_ActivatorToBridgeUp")
  walking.back_to("T_ToTheCrossroad")
end
