-- The cabin's last two rides, and what a save in the dungeon leaves of them.
local cabin = require "playthrough.support.cabin"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local function saved_with(keys)
  keys.electroBallMusicPosition = "ElevatorElectroBallOne"
  keys.ElevatorElectroBallLightsActivated = true
  keys.firstStairPosition, keys.secondStairPosition, keys.thirdStairPosition = "FirstStair", "SecondStair", "ThirdStair"
  return keys
end

local function fetch_ball()
  walking.back_to("T_NurseryBigFork")
  walking.go("T_NurseryStairs", "T_NurseryUpperPart", "T_NurseryElectroBall")
  items.take("Dungeon4ElectroBall(Nursery)")
end

local function power_at_nursery()
  fetch_ball()
  walking.back_to("T_DungeonElevator4")
  cabin.power("electroBallDungeon4")
end

local function expect_refusal()
  tap("ElevatorDownButtonAnim")
  wait(1)
  assert(get("RotateCam.screenBlock") == "HintMenu" and get("dungeonElevatorDoorAnim.Animator.state") ~= "ElevatorDoorClose")
end

-- The panel shows the floor where the cabin stands, and that a ball takes it on down from there.
local function expect_panel_at(floor)
  for shown = 1, 6 do
    assert(get("CabinFloor" .. shown .. ".active") == (shown == floor), ("the panel does not show floor -%d alone"):format(floor))
  end
  local screen = get("elevatorScreenRenderer.Renderer.material")
  assert(screen == "cabinNeedsBallMaterial", ("at floor -%d the unpowered panel shows %s"):format(floor, screen))
end

-- The first ball, long burnt, gives no power to a resumed game, and the drained cabin's lamps stay dark, whatever
-- the flag that the balls raised says; the flag itself is kept for the next save.
for checkpoint, stop in pairs { NurserySave = { 80, 4 }, ControlRoomSave = { 0, 5 } } do
  local height, floor = table.unpack(stop)
  for _, lit in ipairs { true, false } do
    local keys = saved_with {}
    keys.ElevatorElectroBallLightsActivated = lit
    resume(checkpoint, keys)
    assert(not get("RotateCam.elevatorHasEnergy"), checkpoint .. " powers the cabin")
    assert(math.abs(get("dungeonElevator.position.y") - height) < 0.01)
    local lights = get("elevatorElectroBallLightsAnimator.Animator.state")
    assert(lights == "Dark", ("%s with the lights saved %s shows them %s"):format(checkpoint, lit, lights))
    assert(get("SaveManager.elevatorElectroBallLightsActivated") == lit)
    expect_panel_at(floor)
  end
end

-- The cabin as a ride has left it, saved at the next machine, is the cabin that the resume shows.
local function cabin_as_seen()
  return { power = get("RotateCam.elevatorHasEnergy"), lamps = get("elevatorElectroBallLightsAnimator.Animator.state"),
           green = get("dungeonElevatorGreenBloom.active"), screen = get("elevatorScreenRenderer.Renderer.material") }
end
resume("NurserySave", saved_with { "greenDiamond", SoundMazeCompleted = true, ScannerMachineMazeCompleted = true })
power_at_nursery()
cabin.ride()
expect_panel_at(5)
walking.go("T_ControlRoomScanner", "T_ControlRoomScannerMachine", "T_ControlRoomMazePart", "T_ControlRoomSave")
local before = cabin_as_seen()
assert(not before.power and before.lamps == "Dark", "the ride left the cabin powered or lit")
saving.save_here("controlRoom")
saving.relaunch()
for what, value in pairs(cabin_as_seen()) do
  assert(value == before[what], ("the cabin's %s was %s before the save and is %s after it"):format(what,
    before[what], value))
end

-- The fourth ride needs the green diamond. Saving with the cabin powered leaves the bridge's lasers alone.
local lasers = { AfterBridgeLaserPosition = { 1, 2, 3 }, AfterBridgeLaserRotation = { 4, 5, 6 },
                 ShouldSensorActivate2 = true, ShouldSensorActivateLeft1 = true }
local keys = saved_with {}
for key, value in pairs(lasers) do keys[key] = value end
resume("NurserySave", keys)
power_at_nursery()
walking.go("T_NurseryDoor", "T_NurseryStart", "T_NurseryBigFork", "T_NurserySave")
saving.save_here("nursery")
for key, value in pairs(lasers) do
  assert(type(value) == "table" and stored(key)[3] == value[3] or stored(key) == value, key .. " was overwritten")
end
walking.back_to("T_DungeonElevator4")
expect_refusal()

-- A ball in hand is not saved: it is back on its stand, and its cell is free.
resume("NurserySave", saved_with {})
fetch_ball()
walking.back_to("T_NurseryBigFork")
walking.go("T_NurserySave")
saving.save_here("nursery")
saving.relaunch()
assert(not items.holds("electroBallDungeon4"))
power_at_nursery()

-- The way out is shut while it moves.
resume("NurserySave", saved_with { "greenDiamond" })
power_at_nursery()
tap("ElevatorDownButtonAnim")
wait(0.2)
assert(not walking.is_open("T_NurseryDoor"))
settle()
walking.expect_at("T_DungeonElevator5")

-- The last ride needs empty hands, and ends in the portals.
set("RotateCam.elevatorHasEnergy", true)
expect_refusal()
resume("NurserySave", saved_with { greenDiamondPosition = "CrossroadDiamonds" })
power_at_nursery()
cabin.ride()
set("RotateCam.elevatorHasEnergy", true)
cabin.ride()
assert(scene() == "Portals" and stored("PlayerPositionSave") == "PortalsStart")
