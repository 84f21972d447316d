-- The two end puzzles work only with an activator in their engine, and each counts once.
local end_part = require "playthrough.support.end_part"
local items = require "playthrough.support.items"
local refusal = require "game.support.refusal"
local saving = require "playthrough.support.saving"
local start = require "game.end_part.support.start"

local visit, press = end_part.visit, end_part.press
local function started() return get("TheDiamondMachine.sideGeneratorsProgress") end
local function screen() return get("rightPuzzleScreen.material.name") end

start.in_end_room { "activator", "activatorInTemple" }
visit("T_RightEndPuzzle", function() press("SURE!") end)
visit("T_LeftEndPuzzle", function()
  press("LastRoomSwitcher3", "LastRedButton")
  end_part.open_panels()
  assert(get("TheDiamondMachine.switchesProgress") == 5 and get("TheDiamondMachine.buttonsProgress") == 4)
  refusal.out_of_reach("FirstSwitch", "covered by LeftPanel", "a panel opened without power")
end)
assert(started() == 0)

-- The activator's arrival opens the panels; without it the uncovered screens are dead.
end_part.power("Left", "activatorInTemple")
visit("T_LeftEndPuzzle", function() press("SecondSwitch", "SecondSwitch") end)
visit("T_LeftEndGenerator", function() items.take("ActivatorInTemple(LeftEndEngine)") end)
visit("T_LeftEndPuzzle", function() press("FirstSwitch") end)
assert(started() == 0)
end_part.power("Left", "activator")
visit("T_LeftEndPuzzle", function() press("FirstSwitch") end)
assert(started() == 1 and not get("pitchAs.AudioSource.enabled"))

end_part.power("Right", "activatorInTemple")
assert(screen() == "rightPuzzleMaterialEn")
visit("T_RightEndPuzzle", function() press("SURE!", "SURE!") end)
assert(started() == 2 and screen() == "rightPuzzle2MaterialEn")

require("playthrough.support.walking").go("T_EndRoomSave")
saving.save_here("endGame")
saving.relaunch()
back()
settle()
visit("T_LeftEndPuzzle", function() press("FirstSwitch", "SecondSwitch") end)
visit("T_RightEndPuzzle", function() press("SURE!") end)
assert(started() == 2 and screen() == "rightPuzzle2MaterialEn" and get("pitchAs.AudioSource.enabled"))
visit("T_RightEndGenerator", function() items.take("ActivatorInTemple(RightEndEngine)") end)
assert(screen() == "offScreenMaterial")

-- The door's marker must not lead off the platform as it leaves.
back()
settle()
back()
wait(1.5)
assert(not get("T_EndRoom.Collider.enabled"))
