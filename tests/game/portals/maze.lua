-- The portal maze: where each wrong way leads, that the right way is open afterwards, and the ways back.
local portals = require "playthrough.support.portals"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"
local go, back_to, expect_at = walking.go, walking.back_to, walking.expect_at

local blue = { at = "T_PortalsBlueStartPortal", landing = { -12.657, 1.056, 3.349 } }
local red = { at = "T_PortalsAfterStartClosedDoor", landing = { -22.42, 1.5, 2.68 } }

local right_way = {
  "T_PortalsBlueStartPortal", "T_InBlueStartPortal", "T_FirstFakeLadderMaze", "T_FirstFakeLadderMazeRight",
  "T_SecondFakeLadderMaze", "T_SecondFakeLadderMazeRight", "T_LastFloorYellowPortal", "T_InLastFloorYellowPortal",
  "T_ThreePortalsChoice",
}

-- Each leaves the right way after so many of its steps.
local wrong_ways = {
  { after = 2, last = "T_OutOfBlueStartPortal", leads = blue },
  { after = 3, last = "T_FirstFakeLadderMazeWrong", leads = blue },
  { after = 5, last = "T_SecondFakeLadderMazeWrong", leads = red },
  { after = 6, "T_LastFloorRedPortal", last = "T_InLastFloorRedPortal", leads = red },
  { after = 6, "T_LastFloorLong", "T_LastFloorLongFork", last = "T_LastFloorTrap", leads = blue },
  { after = 9, "T_ThreePortalsRed", last = "T_InThreePortalsRed", leads = red },
  { after = 9, "T_ThreePortalsBlue", last = "T_InThreePortalsBlue", leads = blue },
}

local function expect_landing(place, marker)
  wait_until(function() return get("RotateCam.lastCollider") ~= marker end, 10)
  for axis, value in ipairs(get("cam.localPosition")) do
    assert(math.abs(value - place.landing[axis]) < 0.01, marker .. " lands elsewhere")
  end
  settle()
  expect_at(place.at)
end

local function follow(from, to)
  for step = from, to do portals.go_past_rating(right_way[step]) end
end

resume("PortalsStart")
collisions()
assert(get("HintManager.currentMaze") == "PortalsStartMaze")
go("T_PortalsStart")
assert(get("RotateCam.rate"), "the rating request did not come")
tap("HintButton")
wait(1)
go("T_PortalsStartClosedDoor")
back_to("T_PortalsStart")

-- Twice over, so that every marker that a walk hides has to have come back.
local next_step = 1
for _ = 1, 2 do
  for _, way in ipairs(wrong_ways) do
    follow(next_step, way.after)
    go(table.unpack(way))
    tap(way.last)
    expect_landing(way.leads, way.last)
    next_step = way.leads == blue and 2 or 3
  end
end

follow(next_step, #right_way - 1)
go("T_ThreePortalsChoice")
assert(not get("RotateCam.rate"), "the rating request came twice")

-- All the way back, with a look into every side way.
local side_ways = {
  { "T_ThreePortalsChoice", "T_ThreePortalsRed" },
  { "T_ThreePortalsChoice", "T_ThreePortalsBlue" },
  { "T_ThreePortalsChoice", "T_ThreePortalsOrange" },
  { "T_OutOfLastFloorYellowPortal", "T_ThreePortalsSave" },
  { "T_OutOfLastFloorYellowPortal", "T_OutOfLastFloorYellowPortal2", "T_InLastFloorYellowPortal" },
  { "T_SecondFakeLadderMazeRight", "T_LastFloorRedPortal" },
  { "T_SecondFakeLadderMazeRight", "T_LastFloorLong", "T_LastFloorLongFork", "T_LastFloorClosedDoor" },
  { "T_FirstFakeLadderMazeRight", "T_SecondFakeLadderMazeHint" },
  { "T_PortalsStart", "T_PortalsBlueStartPortal" },
}
for _, way in ipairs(side_ways) do
  back_to(way[1])
  go(table.unpack(way, 2))
end
portals.through_the_maze()

-- From the machine's checkpoint, both ways are open.
resume("ThreePortalsSave")
back_to("T_PortalsBlueStartPortal")
portals.through_the_maze()

walking.expect_clear_ways()
