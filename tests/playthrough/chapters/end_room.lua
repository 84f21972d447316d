-- From the fork with an activator, which starts both generators and stays in the second, to the end room's middle.
local end_part = require "playthrough.support.end_part"
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local walking = require "playthrough.support.walking"

local go, visit = walking.go, end_part.visit

-- With the cyan cell, which the cave took from the bridge.
local function start_the_generators()
  end_part.power("Left", "activator")
  visit("T_LeftEndPuzzle", function()
    end_part.open_panels()
    end_part.press("FirstSwitch", "SecondSwitch")
  end)
  visit("T_LeftEndGenerator", function() items.take("Activator(LeftEndEngine)") end)
  end_part.power("Right", "activator")
  visit("T_RightEndPuzzle", function() end_part.press("SURE!") end)
  assert(get("TheDiamondMachine.sideGeneratorsProgress") == 2, "the machine has not started")
end

return function()
  walking.expect_at("T_GameEndPartFork")
  end_part.ride_out()
  end_part.enter_code("endRoomLabDoorScript")
  go("T_EndRoom")
  start_the_generators()
  visit("T_DIAMONDMACHINE", function()
    notes.read_note("Note_TheVeryLastNote")
    items.take("CyanDiamond(DiamondMachine)") -- only taking it earns its achievement
    end_part.insert("cyanDiamond")
  end)
end
