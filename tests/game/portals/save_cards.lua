-- The three cards can be reached and fit their machines, also with a diamond left in the holder.
local items = require "playthrough.support.items"
local portals = require "playthrough.support.portals"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

for _, place in ipairs { { "ThreePortals", "T_OutOfLastFloorYellowPortal" }, { "PortalsEndPart", "T_ToPortalsEndPart2" } } do
  local title, lies_at = table.unpack(place)
  resume(title .. "Save", { greenDiamondPosition = "CrossroadDiamonds" })
  walking.back_to(lies_at)
  items.take(("SaveCard%s(%s)"):format(title, title))
  walking.go("T_" .. title .. "Save")
  items.use("saveCard" .. title, "RP_SaveCardTo" .. title .. "Saver")
end

resume("PortalsExitElevator")
walking.go("T_PortalsExitElevator")
portals.ride_to("T_PortalsExitElevator2")
walking.go("T_InPinkPortal")
items.take("SaveCardPortalsExitElevator(PortalsExitElevator)")
