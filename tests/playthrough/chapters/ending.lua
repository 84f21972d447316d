-- From the wreck of the machine until the game quits by itself.
local ending = require "playthrough.support.ending"
local notes = require "playthrough.support.notes"
local walking = require "playthrough.support.walking"

return function()
  walking.expect_at("T_EndingStart")
  ending.escape()
  ending.ride_up()

  for _, door in ipairs(ending.doors) do
    walking.go("T_" .. door.colour .. "Door")
    if door.screen then
      ending.visit(door, function()
        notes.read_note("Note_" .. door.colour .. "SoulNote")
        tap(door.screen)
      end)
    end
  end

  tap("T_TheVeryLastDoor")
  wait_until(function() return not running() end, 90)
  assert(stored("GameCompleted") and stored("PlayerPositionSave") == "Nothing", "the end was not stored")
end
