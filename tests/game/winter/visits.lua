-- The chapter by itself, the save card, and coming back after the crystal has gone.
local can_tap = require "game.support.can_tap"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"
local winter = require "playthrough.support.winter"

local function visit_again()
  teleporter.travel("WinterZone")
  assert(get("IceMaze.completed") and not get("Ice.active"))
  winter.go_to "View"
  walking.go("T_WinterZoneCrystal")
  assert(not can_tap("WinterCrystal(WinterZone)"), "the crystal is there again")
  walking.back_to("T_WinterZoneStart")
end

resume("Teleporter", { WinterZoneUnlocked = true })
require "playthrough.chapters.winter" ()
visit_again()
assert(items.holds("winterZoneCrystal"))

items.take("SaveCardWinterZone(WinterZone)")
winter.go_to "Save"
items.use("saveCardWinterZone", "RP_SaveCardToWinterZoneSaver")
wait(3)
saving.save_here("winterZone")
saving.relaunch()
assert(items.holds("winterZoneCrystal") and not get("saveCardWinterZoneCollider.active"))

for _, place in ipairs { "SeasonSelector", "Destroyed" } do
  resume("Teleporter", { WinterZoneUnlocked = true, WinterZoneIceMazeCompleted = true, winterZoneCrystalPosition = place })
  visit_again()
  teleporter.come_back("WinterZone")
  assert(stored("winterZoneCrystalPosition") == place)
end

-- A marker tapped on the way back is walked to on arrival, with its puzzle.
resume("WinterZoneSave")
winter.go_to "View"
back()
wait(1)
tap("T_WinterZoneScreens")
settle()
walking.expect_at("T_WinterZoneScreens")
assert(get("HintManager.currentMaze") == "WinterZoneSwitchesMaze" and not get("RotateCam.quickSolutionCanBeUsed"))
