-- The teleporter's cards and buttons, the return to it, and the way down.
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

for _, season in ipairs {
  { name = "nature", scene = "NatureZone", other = "WinterZone" },
  { name = "winter", scene = "WinterZone", other = "NatureZone" },
} do
  resume("Teleporter", { season.name .. "TeleportCard" })
  items.use(season.name .. "TeleportCard", "RP_TeleportCardToTeleporter")
  wait_until(function() return get("theScreen.material") == season.name .. "ZoneUnlockedMat" end, 5)
  tap("ToThe" .. season.other)
  assert(get("teleporter.Animator.state") == "Idle", "a locked zone answers")
  tap("ToThe" .. season.scene)
  wait_until(function() return scene() == season.scene end, 5)
  saving.relaunch()
  walking.expect_at("T_MountainTeleportElevatorUp")
  assert(get("theScreen.material") == season.name .. "ZoneUnlockedMat" and not items.holds(season.name .. "TeleportCard"))

  -- A second tap does not change where it leads.
  resume("Teleporter", { NatureZoneUnlocked = true, WinterZoneUnlocked = true })
  assert(get("theScreen.material") == "bothUnlockedMat")
  tap("ToThe" .. season.scene)
  tap("ToThe" .. season.other)
  wait_until(function() return scene() ~= "Base" end, 5)
  assert(scene() == season.scene)
end

-- A card that is still on its way in when the player leaves for the other zone is not spent for nothing.
resume("Teleporter", { "winterTeleportCard", NatureZoneUnlocked = true })
items.use("winterTeleportCard", "RP_TeleportCardToTeleporter")
assert(get("theScreen.material") == "natureZoneUnlockedMat")
tap("ToTheNatureZone")
saving.relaunch()
assert(get("theScreen.material") == "bothUnlockedMat" and not items.holds("winterTeleportCard"))

-- Back from a season zone in which the game was saved, all three lifts wait at the top.
resume("Teleporter", { CaveDoorsOpened = true })
store("PlayerPositionSave", "NatureZoneSave")
set("RotateCam.fromZone", true)
load_scene("Base")
settle()
collisions()
lifts.travel("ElevatorButtonMTE", "back", "ElevatorButtonMSE", "back", "T_MountainSecondElevator",
  "T_FromSecondToFirstElevator", "ElevatorButtonMFE")
assert(math.abs(get("RotateCam.cam.position.y") - 5.5) < 0.5 and #collisions() == 0)

-- The view is fixed after the way out, and shows both ways in. The cave's save card goes into its machine.
lifts.travel("back", "T_MountainFirstElevator", "back", "T_MountainCaveStart", "T_MountainCaveFork", "T_MountainCaveCages")
items.take("SaveCardMountainCave(Cages)")
walking.back_to("T_MountainCaveStart")
walking.go("T_MountainCaveSave")
items.use("saveCardMountainCave", "RP_SaveCardToMountainCaveSaver")
walking.expect_clear_ways()
