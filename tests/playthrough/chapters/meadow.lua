-- From the first launch to the crossroad: the blue diamond drives the engine that opens the first door.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function open_lid(lid)
  drag(lid, 0, 260)
  wait(0.5)
end

local function by_hand()
  go("T_ToTheWrongRock")
  open_lid("WrongRockDoor")
  go("T_InspectDimondDoor")
  items.take("Dimond(WrongRock)")
  back_to("NoCollider")

  go("T_ToTheRightRock")
  open_lid("RightRockDoor")
  go("T_InspectDimondDoor2")
  items.use("blueDiemond", "RP_DimondToRightRock")
  back_to("T_ToTheRightRock")
  tap("T_PressButtonDimondDoor2")
  wait(1)
  back_to("NoCollider")

  go("T_ToTheLever1")
  drag("Lever", 0, -120, 2.5)
  wait(1)
  back_to("NoCollider")
end

return function()
  hints.solve(by_hand)

  -- Whoever solved it, the diamond shows in the rock that holds it.
  local rock = "RightRock"
  go("T_ToTheRightRock")
  if not seen("dimondCollider") then
    back_to("NoCollider")
    rock = "WrongRock"
    go("T_ToTheWrongRock")
    assert(seen("dimondCollider"), "the diamond is in neither rock")
  end
  go(rock == "RightRock" and "T_InspectDimondDoor2" or "T_InspectDimondDoor")
  items.take("Dimond(" .. rock .. ")")
  back_to("NoCollider")

  go("T_ToThe1Door", "T_ToTheCrossroad", "T_ToTheCrossroadCenter")
  notes.read_note("Note_CrossroadNote")
  saving.save_here("crossroad")
  drag("CrossroadCenterDoor", 0, -130, 0.1) -- the hatch beside the machine swings open on its fuses
  wait(1.5)
  back_to("T_ToTheCrossroad")
end
