-- The colour mixer: its flows, its wrong exits, what a save keeps, the quick solution, and that nobody gets stuck.
local hints = require "playthrough.support.hints"
local portals = require "playthrough.support.portals"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"
local go, back_to, expect_at = walking.go, walking.back_to, walking.expect_at

local function mixer(field) return get("PortalsEndPartMaze." .. field) end
local function is_open(door) return mixer(door .. "PortalDoorAnim.values").open end

local function expect(fields, context)
  for field, value in pairs(fields) do
    local found = mixer(field)
    if found ~= value then error(("%s: %s is %s, not %s"):format(context, field, found, value), 2) end
  end
end

local function among_mixers(keys)
  local stored_keys = { SidePortalColor = "purple", sidePortalOpened = true, purplePortalOpened = true }
  for key, value in pairs(keys or {}) do stored_keys[key] = value end
  resume("PortalsEndPartSave", stored_keys)
  collisions()
  back_to("T_ToPortalsEndPart2")
end

-- Starts a run and stands among the panels while its timer runs.
local function run_with(keys)
  among_mixers(keys)
  portals.start_timer()
  portals.cross_to_mixers()
  go("T_PortalsEndPartButtonsAndTimer")
end

-- The timer reverses the stored direction.
local runs = {
  ["outward, 2 and 3 reach the ends"] = {
    keys = { arrowsDir = "in", mixerPortalColor = "purple" },
    presses = { LeftButtons = "Blue", RightButtons = "Orange", RightButtons2 = "Red" },
    gives = { sidePortalColor = "blue", r3SaveColor = "orange", ["sidePortal.state"] = "BluePortal", mixedPortalColor = "purple" },
    side = false, purple = true,
  },
  ["inward, green from the panels is washed out"] = {
    presses = { LeftButtons = "Green", RightButtons = "Green", RightButtons2 = "Green", LeftButtons2 = "Purple" },
    gives = { lColor = "purple", rColor = "red", mixedPortalColor = "null" },
    side = true, purple = true,
  },
  ["inward, a save makes only the right side green"] = {
    keys = { SaveLight = "PortalsEndPartSaveLight" },
    gives = { r2Color = "trueGreen", rColor = "green", lColor = "purple", mixedPortalColor = "null" },
    side = true, purple = true,
  },
  ["the side door stays open while it is the only way back"] = {
    keys = { arrowsDir = "in" },
    presses = { LeftButtons = "Red" },
    gives = { sidePortalColor = "red" },
    side = true, purple = false,
  },
}
for name, run in pairs(runs) do
  run_with(run.keys)
  for panel, colour in pairs(run.presses or {}) do
    set("timerScreenAnim.speed", 0)
    portals.press(panel, colour .. "Button")
    set("timerScreenAnim.speed", 1)
  end
  portals.wait_for_the_flow()
  expect(run.gives, name)
  assert(is_open("side") == run.side and is_open("purple") == run.purple, name .. ": the doors")
  if run.side then back_to("T_OutOfThreePortalsOrange") end
  walking.expect_clear_ways()
end

-- The first panel knows only purple, and a running timer is not started again.
among_mixers()
portals.start_timer()
portals.start_timer()
expect({ arrowsDir = "in" }, "a second start")
portals.cross_to_mixers()
go("T_PortalsEndPartButtonsAndTimer")
portals.press("LeftButtons2", "BlueButton")
expect({ l2Color = "purple" }, "the first panel")

-- A colour chosen after the doors have been decided leaves the purple portal without a purple end.
for mixed, landing_x in pairs { null = 53.45, red = 69.23 } do
  run_with { arrowsDir = "in", mixerPortalColor = mixed }
  go("T_PortalsEndPartLeftButtons")
  wait_until(function() return get("timerScreenAnim.speed") == 0 end, 60)
  tap("BlueButton")
  portals.wait_for_the_flow()
  expect({ sidePortalColor = "blue" }, "a late press")
  back_to("T_PortalsEndPartPurplePortal")
  tap("T_InPortalsEndPartPurplePortal")
  wait_until(function() return get("RotateCam.lastCollider") == "T_ToPortalsEndPart2" end, 5)
  assert(math.abs(get("cam.localPosition.x") - landing_x) < 0.01)
  settle()
  walking.expect_clear_ways()
end

-- Every other colour of the mixed portal leads back, and the way on is open from there.
for colour, arrival in pairs { purple = "T_PortalsEndPartPurplePortal", red = "T_OutOfThreePortalsOrange",
  blue = "T_OutOfThreePortalsOrange", orange = "T_OutOfThreePortalsOrange" } do
  among_mixers { mixerPortalColor = colour }
  for _ = 1, 2 do
    portals.enter_mixed_portal()
    expect_at(arrival)
    portals.cross_to_mixers()
  end
  go("T_PortalsEndPartMixer", "T_PortalsEndPartExit")
  back_to("T_ToPortalsEndPart2")
  walking.expect_clear_ways()
end

-- A portal that turns green under the player's feet still leads where its wash said.
among_mixers { mixerPortalColor = "red" }
go("T_PortalsEndPartMixer", "T_PortalsEndPartExit")
tap("T_InPortalsEndPartExit")
wait_until(function() return get("portalTransitionAnim.state") ~= "Clear" end, 5)
set("PortalsEndPartMaze.mixedPortalColor", "green")
settle()
expect_at("T_OutOfThreePortalsOrange")

-- The quick solution, in the middle of a run, and a save of it.
among_mixers { currentMaze = "PortalsEndPartMaze" }
portals.start_timer()
hints.quick_solution()
wait(60)
portals.cross_to_mixers()
go("T_PortalsEndPartSave")
saving.save_here("portalsEndPart")
saving.relaunch()
expect({ mixedPortalColor = "green", ["mixedPortal.state"] = "GreenPortal", sidePortalColor = "purple", arrowsDir = "in",
  ["arrow1Screen.material"] = "rightArrowMaterial", ["arrow2Screen.material"] = "leftArrowMaterial" }, "after a load")
assert(is_open("side") and is_open("purple"))
portals.enter_mixed_portal()
assert(scene() == "Base" and stored("PlayerPositionSave") == "PortalsExitElevator")
expect_at("T_PortalsEnd")
