-- The whole zone meets no wall, and a second visit finds it as it was left, wherever the crystal is by then.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

resume("Teleporter", { "activator", NatureZoneUnlocked = true })
collisions()
require "playthrough.chapters.nature"()
local met = collisions()
assert(#met == 0, table.concat(met, "\n"))
assert(items.holds("activator") and items.holds("natureZoneCrystal"))

local function visit_again()
  tap("ToTheNatureZone")
  wait_until(function() return scene() == "NatureZone" end, 5)
  settle()
  walking.expect_at("T_NatureZoneStart")
  assert(get("RotateCam.natureZoneActivatorFree") and get("NatureZoneLaserMaze.completed"))
  walking.go("T_NatureZoneOverview", "T_NatureZoneFork", "T_NatureZoneLadder", "T_NatureZoneCrystal")
  assert(not table.concat(tappable(), " "):find("NatureCrystal"), "there is a second crystal")
  walking.back_to("T_NatureZoneStart")
  tap("T_NatureZoneExit")
  settle()
  walking.expect_at("T_MountainTeleportElevatorUp")
end

visit_again()
assert(items.holds("natureZoneCrystal") and get("SaveManager.CellItem1") == "activator")

resume("Teleporter", { NatureZoneUnlocked = true, NatureZoneLaserMazeCompleted = true, natureZoneCrystalPosition = "SeasonSelector" })
visit_again()
assert(get("SeasonCrystalChoose.season") == "Nature")
