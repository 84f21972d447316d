-- From the fallen cabin through the portal maze and the colour mixer, and out by the green portal.
local hints = require "playthrough.support.hints"
local notes = require "playthrough.support.notes"
local portals = require "playthrough.support.portals"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"
local go, back_to = walking.go, walking.back_to

local function save_at_the_mixers()
  back_to("T_ToPortalsEndPart2")
  go("T_PortalsEndPartSave")
  saving.save_here("portalsEndPart")
end

local function mix_green()
  -- In, apart and in again: purple reaches the side portal, and then the mixed one.
  for _ = 1, 3 do
    portals.start_timer()
    portals.wait_for_the_flow()
  end

  -- Green flows out to both ends, and the side door shuts.
  portals.start_timer()
  portals.cross_to_mixers()
  go("T_PortalsEndPartButtonsAndTimer")
  portals.press("LeftButtons", "GreenButton")
  portals.press("RightButtons", "GreenButton")
  go("T_PortalsEndPartTimer")
  portals.wait_for_the_flow()
  save_at_the_mixers()
  portals.enter_mixed_portal()

  -- It flows back in, once the player is through the purple portal.
  portals.start_timer()
  portals.cross_to_mixers()
  portals.wait_for_the_flow()
end

return function()
  walking.expect_at("T_DungeonFall")
  portals.go_past_rating("T_PortalsStart")
  notes.read_note("Note_PortalsStartNote")
  go("T_PortalsBlueStartPortal")
  portals.through_the_maze(function()
    go("T_ThreePortalsSave")
    saving.save_here("threePortals")
    back_to("T_OutOfLastFloorYellowPortal")
  end)
  notes.read_note("Note_PortalsEndNote")

  hints.solve(mix_green)
  if get("RotateCam.lastCollider") ~= "T_ToPortalsEndPart2" then portals.cross_to_mixers() end
  save_at_the_mixers()
  portals.enter_mixed_portal()
  assert(scene() == "Base", "the mixed portal did not lead out")
  saving.story_saved("PortalsExitElevator")
  walking.expect_at("T_PortalsEnd")
end
