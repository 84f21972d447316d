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

-- The two machines in the rocks, each by its marker, in the order in which they come into view as the player looks
-- round from the start a step at a time, to one side as far as the view turns and then to the other.
local function machines()
  local found, known = {}, {}
  for _, way in ipairs { 1, -1, -1 } do
    for _ = 1, 10 do
      for _, marker in ipairs(walking.markers_in_view()) do
        if marker.name:find("^T_ToThe%a+Rock$") and not known[marker.name] then
          known[marker.name] = true
          found[#found + 1] = marker.name
        end
      end
      if #found == 2 then return found end
      drag(nil, way * 200, 0)
      settle()
    end
  end
  error("looking round from the start shows " .. #found .. " machines in the rocks")
end

-- Walks to each machine in turn until the diamond shows in it, through its glass lid or its open socket, and stays
-- there. Returns that machine's marker and the other's.
local function machine_with_the_diamond(markers)
  for index, marker in ipairs(markers) do
    go(marker)
    if seen("dimondCollider") then return marker, markers[3 - index] end
    back_to("NoCollider")
  end
  error("the diamond is in neither machine")
end

-- At a machine: lifts its glass lid and steps up to the open socket.
local function open_up()
  open_lid(walking.in_view("RockDoor$", "the machine's lid"))
  go(walking.in_view("^T_InspectDimondDoor", "the machine's socket"))
end

local function by_hand(markers)
  local full, empty = machine_with_the_diamond(markers)
  open_up()
  items.take(walking.in_view("^Dimond%(", "the diamond"))
  back_to("NoCollider")

  go(empty)
  open_up()
  items.use("blueDiemond", walking.in_view("^RP_DimondTo", "the empty socket"))
  back_to(empty)
  tap(walking.in_view("^T_PressButtonDimondDoor", "the machine's button"))
  wait(1)
  back_to("NoCollider")

  go("T_ToTheLever1")
  drag("Lever", 0, -120, 2.5)
  wait(1)
  back_to("NoCollider")
end

return function()
  local markers = machines()
  hints.solve(function() by_hand(markers) end)

  -- Whoever solved it, the diamond shows in the machine that holds it.
  machine_with_the_diamond(markers)
  go(walking.in_view("^T_InspectDimondDoor", "the machine's socket"))
  items.take(walking.in_view("^Dimond%(", "the diamond"))
  back_to("NoCollider")

  go("T_ToThe1Door", "T_ToTheCrossroad", "T_ToTheCrossroadCenter")
  notes.read_note("Note_CrossroadNote")
  saving.save_here("crossroad")
  drag("CrossroadCenterDoor", 0, -130, 0.1) -- the hatch beside the machine swings open on its fuses
  wait(1.5)
  back_to("T_ToTheCrossroad")
end
