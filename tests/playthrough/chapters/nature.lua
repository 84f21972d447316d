-- From the cave's teleporter to the nature zone, and back with its crystal and the activator.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local nature = require "playthrough.support.nature_zone"
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"
local go, back_to = walking.go, walking.back_to

local function read_the_pillars()
  go("T_NatureZoneOverview", "T_NatureZoneFork", "T_NatureZoneLadder")
  back_to("T_NatureZoneFork")
  for number, step in ipairs { 3, 2, 4, 1 } do nature.set_pillar(number, step) end
  back_to("T_NatureZoneStart")
end

local function launch_the_laser()
  go("T_NatureZoneActivator")
  items.use("activator", "RP_ActivatorToNatureZoneActivator")
  lifts.travel("back", "T_NatureZoneLaser", "T_NatureZoneButtons")
  nature.press(nature.sequence)
  wait_until(function() return get("RotateCam.natureZoneCompleted") end, 10)
  back_to("T_NatureZoneUpperPart")
  go("T_NatureZoneActivator")
  items.take("Activator(NatureZone)")
  back_to("T_NatureZoneUpperPart")
end

local function fetch_the_crystal()
  go("T_NatureZoneOverview", "T_NatureZoneFork")
  nature.set_pillar(2, 0)
  go("T_NatureZoneLadder")
  if options.quick then hints.quick_solution() end
  go("T_NatureZoneCrystal")
  items.take("NatureCrystal(NatureZone)")
end

return function()
  teleporter.travel("NatureZone")
  read_the_pillars()
  lifts.travel("T_NatureZoneElevator", "ElevatorButtonNZE", "T_NatureZoneUpperPart")
  -- The drone cuts the plants from the ladder's foot, far from the laser's console.
  if not options.quick then launch_the_laser() end
  lifts.travel("back", "ElevatorButtonNZE", "back")
  go("T_NatureZoneSave")
  saving.save_here("natureZone")
  back_to("T_NatureZoneStart")
  fetch_the_crystal()
  teleporter.come_back("NatureZone")
end
