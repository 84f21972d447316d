-- The very last door wants all six screens; the corridor leads back to the one that was missed; then the game ends.
local ending = require "playthrough.support.ending"
local notes = require "playthrough.support.notes"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"
local was_reported = require "game.support.was_reported"

local function audible()
  local names = {}
  for _, name in ipairs { "endLava1", "endLava2", "blueLava", "cyanLava", "yellowLava", "purpleLava", "greenLava", "redLava" } do
    if get(name .. ".volume") > 0.5 then names[#names + 1] = name end
  end
  return table.concat(names, " ")
end

-- The blue one is read by this name below, so a read note that is not found is gone, and not misnamed.
local function note_of(door) return "Note_" .. door.colour .. "SoulNote" end

resume("Explosion", { CyanSoulNotePicked = true, ResearcherProgress = 20 }, "EndScene")
ending.escape()
ending.ride_up()
collisions()

for place, door in ipairs(ending.doors) do
  walking.go("T_" .. door.colour .. "Door")
  if door.screen then
    ending.visit(door, function()
      assert(audible() == (door.colour == "Green" and "" or door.colour:lower() .. "Lava"), audible())
      if door.colour == "Blue" then return end
      tap(door.screen)
      assert(not get(door.screen .. ".active"), "a screen could count twice")
      assert(get(door.colour .. "Glass.material.name") == "unlockedMaterial")
      if door.colour == "Cyan" then
        refusal.out_of_reach(note_of(door), "not found in the scene", "a note that was read lies there again")
      end
    end)
  end
  assert(audible() == (place <= 3 and "endLava1" or "endLava2"), audible())
end

walking.go("T_TheVeryLastDoor")
assert(get("LastDoor.progress") == 5 and get("RotateCam.enabled") and not stored("GameCompleted"))
assert(not get("LastDoor.doorBlooms.1.active") and get("LastDoor.doorBlooms.6.active"))

walking.back_to("T_CorridorStart")
assert(audible() == "endLava1")
walking.go("T_BlueDoor")
ending.visit(ending.doors[1], function()
  notes.read_note(note_of(ending.doors[1]))
  tap("FirstScreen")
end)
assert(was_reported("achievement_researcher"))
for place = 2, #ending.doors do walking.go("T_" .. ending.doors[place].colour .. "Door") end

-- A menu opened on the last steps must not hang over the ending.
tap("T_TheVeryLastDoor")
wait(0.2)
tap("PauseButton")
wait_until(function() return stored("PlayerPositionSave") == "Nothing" end, 60)
assert(not get("GalleryViewMode.inGallery"), "the menu is still open")
assert(stored("GameCompleted") and was_reported("achievement_the_end") and was_reported("Finished The Game"))
wait(9.8)
walking.expect_clear_ways()
wait_until(function() return not running() end, 0.4)

launch()
wait_until(function() return scene() == "New Game" end, 5)
