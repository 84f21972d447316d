-- From the teleporter to the winter zone, and back with its crystal.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"
local winter = require "playthrough.support.winter"

return function()
  teleporter.travel("WinterZone")

  for number = 1, 2 do
    winter.go_to("Buttons" .. number)
    hints.solve(function() winter.solve_sliders(number) end)
  end
  winter.go_to("Save")
  saving.save_here("winterZone")

  winter.go_to("View")
  winter.go_to("Screens")
  if not options.quick then winter.play(winter.left_power()) end
  winter.go_to("View")
  if options.quick then hints.quick_solution() end
  winter.wait_for_the_thaw()
  walking.go("T_WinterZoneCrystal")
  items.take("WinterCrystal(WinterZone)")
  teleporter.come_back("WinterZone")
end
