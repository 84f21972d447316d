-- The door of five diamonds.
local end_part = require "playthrough.support.end_part"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local start = require "game.end_part.support.start"
local walking = require "playthrough.support.walking"

local socket = "RP_DiamondToStoryTunnelDoor"

start.at_fork { "greenDiamond", "blueDiemond", "saveCardWinterZone", EndRoomDoorOpened = true,
  redDiamondPosition = "RedDiamondStoryTunnel", yellowDiamondPosition = "YellowDiamondStoryTunnel",
  purpleDiamondPosition = "PurpleDiamondStoryTunnel" }
walking.go("T_StoryTunnelDoor")
assert(get("StoryTunnelDoor.progress") == 3 and get("redRend.material.name") == "redEnabled")

items.take("RedDiamond(StoryTunnel)")
assert(get("StoryTunnelDoor.progress") == 2 and get("redRend.material.name") == "redDisabled")
items.use("redDiamond", socket)
items.use("blueDiemond", socket)

-- The fifth is refused while anything else is held, and the drone says why.
choose("greenDiamond")
end_part.press(socket)
wait(1.5)
assert(items.holds("greenDiamond") and get("GalleryViewMode.inGallery"))
end_part.press("HintButton")
wait(1.5)
choose("greenDiamond")

-- The end room's machine rids the player of the winter card, as of any other.
walking.back_to("T_GameEndPartFork")
end_part.ride_out()
walking.go("T_EndRoom", "T_EndRoomSave")
items.use("saveCardWinterZone", "RP_SaveCardToEndGameSaver")
end_part.ride_back()

walking.go("T_StoryTunnelDoor")
items.use("greenDiamond", socket)
assert(table.concat(items.cells(), " ") == "redDiamond blueDiemond yellowDiamond greenDiamond purpleDiamond")
wait_until(function() return get("StoryTunnelDoor.opened") end, 5)
call("SaveManager.SaveAll", false)
require("playthrough.support.saving").relaunch()
assert(get("StoryTunnelDoor.opened") and get("RotateCam.emptySlot") == false)

resume("StoryTunnelCaveSave", { StoryTunnel4DoorOpened = true })
walking.back_to("T_StoryTunnel4Door")
items.take("SaveCardStoryTunnel(StoryTunnel)")
walking.go("T_StoryTunnelSave")
items.use("saveCardStoryTunnel", "RP_SaveCardToStoryTunnelSaver")
