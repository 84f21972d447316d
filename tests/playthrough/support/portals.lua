-- The portals' timer, panels and lift, by touch.
local walking = require "playthrough.support.walking"

local portals = {}

-- Walks to a marker whose walk may bring up the rating request, and puts that away.
function portals.go_past_rating(marker)
  walking.go(marker)
  if not get("RotateCam.rate") then return end
  tap("HintButton")
  wait(1)
end

-- At a pair of ladders, one climbing up and one going down a pit, under a sign that reads "EXIT ↓": the marker of the
-- ladder that leads to the exit. A green sign tells the truth and a red one lies, as the boards beside them say; the
-- colour is that of the diamond at the sign's left.
function portals.ladder_to_the_exit()
  local sign = assert(seen("ExitSign"), "the exit sign is out of sight")
  local diamond = assert(seen("ExitSign", sign.x - 0.33 * sign.width, sign.y), "the exit sign's diamond is out of sight")
  local red, green = diamond.color[1], diamond.color[2]
  assert(math.abs(green - red) > 0.2, "the exit sign's diamond is neither green nor red")
  local markers = walking.markers_in_view()
  assert(#markers == 2, #markers .. " markers in view at the ladders")
  local down, up = markers[1], markers[2]
  return (green > red and down or up).name
end

-- From the first blue portal to the timer's hall, each choice by what the signs say. `at_three_portals` runs on the
-- way.
function portals.through_the_maze(at_three_portals)
  walking.go("T_InBlueStartPortal", "T_FirstFakeLadderMaze")
  walking.go(portals.ladder_to_the_exit())
  walking.go("T_SecondFakeLadderMaze")
  walking.go(portals.ladder_to_the_exit())
  walking.go("T_LastFloorYellowPortal", "T_InLastFloorYellowPortal")
  if at_three_portals then at_three_portals() end
  portals.go_past_rating("T_ThreePortalsChoice")
  walking.go("T_ThreePortalsOrange", "T_InThreePortalsOrange")
  walking.expect_at("T_OutOfThreePortalsOrange")
end

function portals.start_timer()
  walking.back_to("T_OutOfThreePortalsOrange")
  walking.go("T_PortalsEndPartTimerButton")
  tap("TimerStartButton")
  assert(get("PortalsEndPartMaze.processing"), "the timer did not start")
  walking.back_to("T_OutOfThreePortalsOrange")
end

function portals.wait_for_the_flow()
  wait_until(function() return not get("PortalsEndPartMaze.processing") end, 60)
end

function portals.cross_to_mixers()
  walking.back_to("T_OutOfThreePortalsOrange")
  walking.go("T_PortalsEndPartPurplePortal", "T_InPortalsEndPartPurplePortal")
  walking.expect_at("T_ToPortalsEndPart2")
end

-- From the gallery of panels and back; `panel` is such as "LeftButtons".
function portals.press(panel, button)
  walking.go("T_PortalsEndPart" .. panel)
  tap(button)
  walking.back_to("T_PortalsEndPartButtonsAndTimer")
end

function portals.enter_mixed_portal()
  walking.back_to("T_ToPortalsEndPart2")
  walking.go("T_PortalsEndPartMixer", "T_PortalsEndPartExit", "T_InPortalsEndPartExit")
end

function portals.ride_to(viewpoint)
  tap("PEXButton")
  wait_until(function() return get("RotateCam.lastCollider") == viewpoint end, 20)
  settle()
end

function portals.flip(...)
  for _, switch in ipairs { ... } do
    tap(switch .. "Switcher")
    wait(0.6)
  end
end

return portals
