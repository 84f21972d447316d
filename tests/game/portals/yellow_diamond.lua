-- The exit lift, the six switches and the lab's door.
local can_tap = require "game.support.can_tap"
local drone = require "game.support.drone"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local portals = require "playthrough.support.portals"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"
local go, back_to, expect_at = walking.go, walking.back_to, walking.expect_at

local function expect_red(numbers)
  local red = ""
  for number = 1, 6 do
    local flag = get(("YellowDiamondMaze.switch%dRed"):format(number))
    assert(flag == get(("YellowDiamondMaze.switch%d.values"):format(number)).red, "a switch shows what it is not")
    if flag then red = red .. number end
  end
  if red ~= numbers then error(("switches '%s' are red, not '%s'"):format(red, numbers), 2) end
  assert(get("YellowDiamondMaze.switchersOff") == #numbers, "a red switch is not counted")
end

local function bar() return get("YellowDiamondMaze.progressBar.material._ContertLocation")[1] end

resume("PortalsExitElevator")
collisions()
assert(stored("DungeonDescentElevatorDown"))
go("T_PortalsExitElevator")
back_to("T_PortalsEnd")
go("T_PortalsExitElevator")

-- Nobody steps off a moving lift, and without the diamond it goes no further than the pink portal.
tap("PEXButton")
wait(1)
assert(not get("backON.active"))
wait_until(function() return get("RotateCam.lastCollider") == "T_PortalsExitElevator2" end, 20)
tap("PEXButton")
assert(drone.overlay_open() and get("portalsExitElevatorAnim.state") == "PortalsExitElevator")
hints.wait_for_screens()
hints.close()

go("T_InPinkPortal", "T_YellowDiamond")
tap("YellowDiamondForceField")
assert(get("yellowDiamondForceFieldAnim.values").protect and not can_tap("YellowDiamond(PinkPortal)"))
back_to("T_PortalsExitElevator2")
go("T_InPinkPortal")

portals.flip("L2", "L1", "L1", "R3")
expect_red("26")
assert(bar() == 0.68)
portals.flip("R2")
expect_red("")
assert(bar() == 0.8 and not get("YellowDiamondMaze.completed"))

-- A tap before the refused switch has sprung back.
portals.flip("L3", "R1")
tap("R3Switcher")
tap("L2Switcher")
wait(1)
expect_red("2")

portals.flip("L3")
hints.quick_solution()
expect_red("235")
portals.flip("L2")
expect_red("235")
go("T_YellowDiamond")
items.take("YellowDiamond(PinkPortal)")
back_to("T_PortalsExitElevator2")
tap("PEXButton")
wait(0.3)
assert(not can_tap("T_InPinkPortal"))
wait_until(function() return get("RotateCam.lastCollider") == "T_PortalsExitElevator3" end, 20)

go("T_QuendralLabDoor")
assert(not can_tap("T_QuendralLabExit"))
tap("QuendralLabDoorButton")
wait(2.5)
tap("QuendralLabDoorButton")
back_to("T_PortalsExitElevator3")
go("T_LabStartSave")
saving.save_here("labStart")

saving.relaunch()
wait(1)
expect_at("T_LabStartSave")
assert(items.holds("yellowDiamond") and get("HintManager.portalsElevatorExitMazeCompleted"))
assert(get("portalsExitElevatorAnim.Platform.position.y") == 0, "the lift is not at the top")
back_to("T_PortalsExitElevator3")
go("T_QuendralLabDoor", "T_QuendralLabExit", "T_QuendralLabEnter", "T_QuendralLabExit")
expect_at("T_ToTheLab")

-- The lift, shown at the top, does not fetch the player there.
resume("CrossroadSave", { PortalsExitElevatorCompleted = true })
expect_at("T_ToTheCrossroadCenter")

walking.expect_clear_ways()
