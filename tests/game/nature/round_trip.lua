-- The whole zone meets no wall, and a second visit finds it as it was left, wherever the crystal is by then.
local can_tap = require "game.support.can_tap"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"

resume("Teleporter", { "activator", NatureZoneUnlocked = true })
collisions()
require "playthrough.chapters.nature"()
walking.expect_clear_ways()
assert(items.holds("activator") and items.holds("natureZoneCrystal"))

local function visit_again()
  teleporter.travel("NatureZone")
  assert(get("RotateCam.natureZoneActivatorFree") and get("NatureZoneLaserMaze.completed"))
  walking.go("T_NatureZoneOverview", "T_NatureZoneFork", "T_NatureZoneLadder", "T_NatureZoneCrystal")
  assert(not can_tap("NatureCrystal(NatureZone)"), "there is a second crystal")
  teleporter.come_back("NatureZone")
end

visit_again()
assert(items.holds("natureZoneCrystal") and get("SaveManager.CellItem1") == "activator")

resume("Teleporter", { NatureZoneUnlocked = true, NatureZoneLaserMazeCompleted = true, natureZoneCrystalPosition = "SeasonSelector" })
visit_again()
assert(get("SeasonCrystalChoose.season") == "Nature")

-- Markers tapped on the way are walked to on arrival. Only a tap made at rest offers the ladder's puzzle.
resume("NatureZoneSave")
walking.back_to("T_NatureZoneStart")
for _, marker in ipairs { "T_NatureZoneOverview", "T_NatureZoneFork", "T_NatureZoneLadder" } do
  wait_until(function() return can_tap(marker) end, 5)
  assert(get("RotateCam.onTheWay") == (marker ~= "T_NatureZoneOverview"))
  tap(marker)
  wait_until(function() return get("RotateCam.lastCollider") == marker end, 5)
end
settle()
assert(get("HintManager.currentMaze") ~= "NatureZonePlantMaze")
