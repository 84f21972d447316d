-- Up the exit lift, to the yellow diamond and on through the lab to the crossroad, where the diamond is stored.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local portals = require "playthrough.support.portals"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"
local go, back_to = walking.go, walking.back_to

return function()
  walking.expect_at("T_PortalsEnd")
  go("T_PortalsExitElevator")
  portals.ride_to("T_PortalsExitElevator2")
  go("T_InPinkPortal", "T_YellowDiamondPlaceHint")
  back_to("T_YellowDiamondPlace")
  hints.solve(function() portals.flip("L2", "L1", "R2") end)
  go("T_YellowDiamond")
  items.take("YellowDiamond(PinkPortal)")
  back_to("T_PortalsExitElevator2")
  portals.ride_to("T_PortalsExitElevator3")

  go("T_LabStartSave")
  saving.save_here("labStart")
  back_to("T_PortalsExitElevator3")
  go("T_QuendralLabDoor")
  tap("QuendralLabDoorButton")
  wait_until(function() return get("RotateCam.quendralLabDoorOpened") end, 5)
  wait(0.3)
  go("T_QuendralLabExit")
  back_to("T_ToTheCrossroad")

  go("T_ToTheCrossroadCenter")
  saving.open_holder("crossroad")
  items.use("yellowDiamond", "RP_YellowDiamondCrossroad")
  saving.close_holder()
  back_to("T_ToTheCrossroad")
end
