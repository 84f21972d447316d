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

local close_view = { WrongRock = "T_InspectDimondDoor", RightRock = "T_InspectDimondDoor2" }
local other = { WrongRock = "RightRock", RightRock = "WrongRock" }
local button = { WrongRock = "T_PressButtonDimondDoor", RightRock = "T_PressButtonDimondDoor2" }

-- Walks to each machine in turn until the diamond shows in it, through its glass lid or its open socket, and stays
-- there.
local function machine_with_the_diamond()
  for _, rock in ipairs { "RightRock", "WrongRock" } do
    go("T_ToThe" .. rock)
    if seen("dimondCollider") then return rock end
    back_to("NoCollider")
  end
  error("the diamond is in neither machine")
end

local function by_hand()
  local full = machine_with_the_diamond()
  local empty = other[full]
  open_lid(full .. "Door")
  go(close_view[full])
  items.take("Dimond(" .. full .. ")")
  back_to("NoCollider")

  go("T_ToThe" .. empty)
  open_lid(empty .. "Door")
  go(close_view[empty])
  items.use("blueDiemond", "RP_DimondTo" .. empty)
  back_to("T_ToThe" .. empty)
  tap(button[empty])
  wait(1)
  back_to("NoCollider")

  go("T_ToTheLever1")
  drag("Lever", 0, -120, 2.5)
  wait(1)
  back_to("NoCollider")
end

return function()
  hints.solve(by_hand)

  -- Whoever solved it, the diamond shows in the machine that holds it.
  local rock = machine_with_the_diamond()
  go(close_view[rock])
  items.take("Dimond(" .. rock .. ")")
  back_to("NoCollider")

  go("T_ToThe1Door", "T_ToTheCrossroad", "T_ToTheCrossroadCenter")
  notes.read_note("Note_CrossroadNote")
  saving.save_here("crossroad")
  drag("CrossroadCenterDoor", 0, -130, 0.1) -- the hatch beside the machine swings open on its fuses
  wait(1.5)
  back_to("T_ToTheCrossroad")
end
